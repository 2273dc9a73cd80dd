/*
 * Listens for hits on a unit and answers with a charge from a PassiveAction_Stack. A hit that
 * passes the switch and the cooldown first moves the launch point and then runs the actions, so
 * they find it already in place.
 */
#include "skills/passives/triggers/passive_on_hitted.h"

#include "core/utils/transform_utils.h"
#include "skills/actions/action.h"
#include "skills/defaults.h"
#include "skills/passives/triggers/passive_action.h"
#include "skills/timing.h"

namespace tt {

TT_REGISTER(PassiveOnHitted)

void PassiveOnHitted::OnCreate() {
    Defaults::Near(*this, unitBase);
    Defaults::Near(*this, passiveActionStack);
}

void PassiveOnHitted::OnEnable() {
    canUsePassive = true;
    ResetCooldown();
    unitBase->OnTakeHit.Add(this, &PassiveOnHitted::OnHitted);
}

void PassiveOnHitted::OnFrame() {
    if (!canUsePassive) canUsePassive = HasElapsed(tickCooldown, cooldown);
}

void PassiveOnHitted::OnDisable() {
    if (unitBase) unitBase->OnTakeHit.RemoveAllOf(this);
}

void PassiveOnHitted::OnHitted(Hit& hit, Ref<Object> /*hittedUnit*/) {
    if (!usePassiveActionStack || (useCooldown && !canUsePassive)) return;

    // Spent first: the answer may draw an answer.
    canUsePassive = false;
    // The cooldown is spent even when no charge is left, because ExecutePassive then returns
    // without telling the caller.
    ResetCooldown();
    UpdateLaunchPosition(hit);
    passiveActionStack->ExecutePassive();
}

void PassiveOnHitted::UpdateLaunchPosition(const Hit& hit) {
    if (!hit.hitSource) {
        if (moveLaunchPosAction) moveLaunchPosAction->Execute();
    } else if (trfLaunchPos) {
        // Only x changes: an attacker at x 4 moves a launch point at (1, 2) to (4, 2).
        TransformUtils::SetPositionX(trfLaunchPos, hit.hitSource->Position().x);
    }
}

}  // namespace tt
