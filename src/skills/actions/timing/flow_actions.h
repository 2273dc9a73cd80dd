#pragma once

#include "skills/actions/action.h"

#include <string>
#include <vector>

namespace tt {

class AnimationActionEvent;
class Stats;

/// Switches a lasting action off, or on.
class Action_ActionEnabler : public Action {
public:
    void Execute() override { _targetAction->EnableAction(_shouldTargetActionEnabled); }
    void Check(Problems& problems) const override;

private:
    Ref<Action> _targetAction;
    bool _shouldTargetActionEnabled = false;

    TT_DESCRIBE(Action_ActionEnabler, Action, _targetAction, _shouldTargetActionEnabled)
};

/// Runs a list only while the fighter stands on the ground.
class Action_OnGround : public Action {
public:
    void Execute() override;

protected:
    void OnCreate() override;

private:
    Ref<Stats> stats;
    std::vector<Ref<Action>> actions;

    TT_DESCRIBE(Action_OnGround, Action, stats, actions)
};

/// Hands the clip's remaining events over to another series.
class Action_TriggerActionSeries : public Action {
public:
    void Execute() override;

protected:
    void OnCreate() override;

private:
    Ref<AnimationActionEvent> _animationActionEvent;
    std::string _actionSeriesName;
    bool _triggerFromAnotherSeries = true;

    TT_DESCRIBE(Action_TriggerActionSeries, Action, _animationActionEvent, _actionSeriesName, _triggerFromAnotherSeries)
};

}  // namespace tt
