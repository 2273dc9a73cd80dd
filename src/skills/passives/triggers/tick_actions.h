#pragma once

#include "skills/actions/action.h"

namespace tt {

class PassiveAction_OnTick;

BOOST_DEFINE_ENUM_CLASS(TickChangeValueType, Flat, Percentage)

/// A step of a skill that works on the fighter's ticking passive.
class Action_PassiveAction_OnTick : public Action {
public:
    void Execute() override {}

protected:
    void OnCreate() override;

    Ref<PassiveAction_OnTick> _passive;

    TT_DESCRIBE(Action_PassiveAction_OnTick, Action, _passive)
};

/// Changes the interval for a while. A second use restarts the change and does not add to it.
class Action_PassiveAction_OnTick_ChangeTickTemporary : public Action_PassiveAction_OnTick {
public:
    void Execute() override;
    void EnableAction(bool isActionEnabled) override;

private:
    float Change() const;
    void Undo();

    float _tickChangeDuration = 5;  ///< Seconds of game time.
    float _tickChangeValue = 0;     ///< Negative ticks faster.
    TickChangeValueType _valueType = TickChangeValueType::Percentage;
    bool _isTickChanged = false;
    RoutineHandle _countdown;

    TT_DESCRIBE(Action_PassiveAction_OnTick_ChangeTickTemporary, Action_PassiveAction_OnTick, _tickChangeDuration,
                _tickChangeValue, _valueType)
};

}  // namespace tt
