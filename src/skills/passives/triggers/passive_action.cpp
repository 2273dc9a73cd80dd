/*
 * Runs a list of actions when a trigger fires: a repeating timer, a request paid with a charge, or
 * the breaking of a stagger shield. Each kind keeps its own trigger state and ends in the shared
 * ExecuteActions.
 */
#include "skills/passives/triggers/passive_action.h"

#include "characters/units/armour/stagger_shield_visual.h"
#include "core/behaviours/presentation.h"
#include "engine/animation/animator.h"
#include "skills/actions/action.h"
#include "skills/actions/action_series.h"
#include "skills/defaults.h"
#include "skills/projectiles/visuals/object_visual.h"
#include "skills/timing.h"

namespace tt {

TT_REGISTER(PassiveAction)
TT_REGISTER(PassiveAction_OnTick)
TT_REGISTER(PassiveAction_Stack)
TT_REGISTER(PassiveAction_StaggerShield)

void PassiveAction::ExecuteActions() { ExecuteAll(_actions); }

void PassiveAction_OnTick::OnFrame() {
    // The interval is read afresh each frame, so a change made by AddTickInterval affects the tick
    // already under way.
    if (HasElapsed(_tickTimer, CurrentTickInterval())) Tick();
}

void PassiveAction_Stack::ExecutePassive() {
    if (currentStack <= 0) return;

    // Spent first: the actions may draw a counter that calls this again.
    --currentStack;
    // Spending restarts the recharge: with a chargeTime of 5, a request 4 seconds into a recharge
    // means waiting 5 more.
    ResetTimer();
    // After the decrement the count is the index of the charge just spent: going from 3 to 2 plays
    // visual 2.
    if (currentStack < std::ssize(objectVisual)) {
        if (const Ref<Animator> animator = objectVisual[currentStack]->ObjectAnimator())
            animator->SetTrigger("Destroy");
    }
    ExecuteActions();
}

void PassiveAction_Stack::Check(Problems& problems) const {
    problems.Require(objectVisual.empty() || std::ssize(objectVisual) >= maxStack,
                     "needs an objectVisual for each charge");
}

void PassiveAction_Stack::OnFrame() {
    // The old count is passed on as the index, so going from 2 to 3 shows visual 2 again. At the
    // cap the timer is not advanced.
    if (currentStack < maxStack && HasElapsed(tickTimer, chargeTime)) UpdateAnimator(currentStack++);
}

void PassiveAction_Stack::UpdateAnimator(int index) {
    if (index < std::ssize(objectVisual)) objectVisual.at(index)->Owner()->SetActive(true);
}

void PassiveAction_StaggerShield::OnStart() {
    Defaults::Near(*this, staggerShield);
    staggerShield->OnVisualDestroyed.Add(this, &PassiveAction_StaggerShield::OnShieldDestroyed);
    staggerShield->OnVisualRegen.Add(this, &PassiveAction_StaggerShield::OnShieldRegen);
}

void PassiveAction_StaggerShield::OnShieldDestroyed() {
    if (particle) particle->isActive = true;
    ExecuteActions();
}

void PassiveAction_StaggerShield::OnShieldRegen() {
    if (particle) particle->isActive = false;
}

}  // namespace tt
