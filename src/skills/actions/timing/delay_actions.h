#pragma once

#include "skills/actions/action.h"
#include "skills/actions/action_series.h"

#include <vector>

namespace tt {

/// Runs a list after a wait. Executing it again during the wait does not restart it; switching it off cancels it.
class Action_Delay : public Action {
public:
    void Execute() override { EnableAction(true); }
    virtual void ExecuteActions() { ExecuteAll(actions); }

protected:
    void OnEnable() override;
    void OnFrame() override;

private:
    std::vector<Ref<Action>> actions;
    float delay = 0;  ///< Seconds.
    bool useUnscaledTime = false;
    float currentTime = 0;

    TT_DESCRIBE(Action_Delay, Action, actions, delay, useUnscaledTime)
};

/// Runs sets one after another, at most one a frame. Switching it off cancels the rest.
class Action_DelayedActionSets : public Action {
public:
    struct DelayedActionSet {
        ActionSet _actionSet;
        float _duration = 0;  ///< Seconds since the set before.

        TT_RECORD(DelayedActionSet, _actionSet, _duration)
    };

    void Execute() override { EnableAction(true); }

protected:
    void OnEnable() override;
    void OnFrame() override;

private:
    void AwaitNextSet();

    std::vector<DelayedActionSet> _delayedActionSets;
    bool _useUnscaledTime = false;
    float _actionTimer = 0;  ///< Seconds left.
    std::size_t _setCounter = 0;

    TT_DESCRIBE(Action_DelayedActionSets, Action, _delayedActionSets, _useUnscaledTime)
};

/// Runs each action after a wait of its own. Nothing but switching the object off cancels them.
class Action_LateExecuteActions : public Action {
public:
    struct DelayedAction {
        Ref<Action> _action;
        float _duration = 0;  ///< Seconds of game time.

        TT_RECORD(DelayedAction, _action, _duration)
    };

    void Execute() override;

private:
    std::vector<DelayedAction> _delayedActions;

    TT_DESCRIBE(Action_LateExecuteActions, Action, _delayedActions)
};

/// Repeats each of its sets a number of times, evenly over one span.
class Action_MultiActionSets : public Action {
public:
    struct ActionSet {
        std::vector<Ref<Action>> actions;
        int times = 1;
        float timeExecute = 0;  ///< Seconds between two runs.
        int countTimes = 0;

        TT_RECORD(ActionSet, actions, times)
    };

    void Execute() override;
    virtual void ResetActionSets();

protected:
    void OnFrame() override;

private:
    std::vector<ActionSet> ActionSets;
    float finishTime = 1;  ///< Seconds.
    bool useUnscaledTime = false;
    float runTime = 0;

    TT_DESCRIBE(Action_MultiActionSets, Action, ActionSets, finishTime, useUnscaledTime)
};

}  // namespace tt
