/*
 * Actions that steer other actions: by switching one on or off, by running a list on a condition,
 * or by starting a named series on the fighter's animation events.
 */
#include "skills/actions/timing/flow_actions.h"

#include "characters/fighters/presentation/animation_action_event.h"
#include "characters/units/stats.h"
#include "skills/actions/action_series.h"
#include "skills/defaults.h"

namespace tt {

TT_REGISTER(Action_ActionEnabler)
TT_REGISTER(Action_OnGround)
TT_REGISTER(Action_TriggerActionSeries)

void Action_ActionEnabler::Check(Problems& problems) const {
    // Execute uses the target without a test, so a missing one has to be reported here.
    problems.Require(_targetAction.WasSet(), "needs a targetAction");
}

void Action_OnGround::Execute() {
    // Ground contact is read once: in the air the list is dropped, not kept for the landing.
    if (stats->onGround) ExecuteAll(actions);
}

void Action_OnGround::OnCreate() { Defaults::Near(*this, stats); }

void Action_TriggerActionSeries::Execute() {
    _animationActionEvent->StartActionSeries(_actionSeriesName, _triggerFromAnotherSeries);
}

void Action_TriggerActionSeries::OnCreate() { Defaults::Near(*this, _animationActionEvent); }

}  // namespace tt
