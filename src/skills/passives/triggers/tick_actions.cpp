/*
 * Changes the interval of a ticking passive for a limited time and then takes the same amount off
 * again. _isTickChanged marks a change in force, so Undo can be called at any time.
 */
#include "skills/passives/triggers/tick_actions.h"

#include "core/utils/object_utils.h"
#include "skills/defaults.h"
#include "skills/passives/triggers/passive_action.h"

namespace tt {

TT_REGISTER(Action_PassiveAction_OnTick)
TT_REGISTER(Action_PassiveAction_OnTick_ChangeTickTemporary)

void Action_PassiveAction_OnTick::OnCreate() { Defaults::Near(*this, _passive); }

void Action_PassiveAction_OnTick_ChangeTickTemporary::Execute() {
    Undo();
    _isTickChanged = true;
    _passive->AddTickInterval(Change());
    _countdown = Start(DelayUtils::Delay(_tickChangeDuration, [this] { Undo(); }));
}

void Action_PassiveAction_OnTick_ChangeTickTemporary::EnableAction(bool isActionEnabled) {
    Action::EnableAction(isActionEnabled);
    if (isActionEnabled) {
        Execute();
    } else {
        Undo();
    }
}

float Action_PassiveAction_OnTick_ChangeTickTemporary::Change() const {
    // A percentage is a fraction of the base: -0.2 on 5 seconds gives -1. Undo computes this
    // again, so its inputs must stay the same while a change is in force.
    return _tickChangeValue * (_valueType == TickChangeValueType::Percentage ? _passive->BaseTickInterval() : 1);
}

void Action_PassiveAction_OnTick_ChangeTickTemporary::Undo() {
    if (!std::exchange(_isTickChanged, false)) return;
    _countdown.Stop();
    _passive->AddTickInterval(-Change());
}

}  // namespace tt
