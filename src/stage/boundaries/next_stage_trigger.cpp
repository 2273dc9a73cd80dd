/*
 * Starts the walk into the next section on the first touch by the player's hero. The flag goes up
 * before Level is called, so later contacts end at the first test.
 */
#include "stage/boundaries/next_stage_trigger.h"

#include "characters/units/unit_base.h"
#include "engine/physics/collider.h"
#include "stage/level.h"

namespace tt {

TT_REGISTER(NextStageTrigger)

void NextStageTrigger::OnTriggerEnter(Ref<Collider> other) {
    if (_isTriggered || !_playerLayer.Contains(other->GetLayer())) return;
    const Ref<UnitBase> unit = other->AttachedObject()->Get<UnitBase>();
    if (!unit || !unit->IsPlayerHero()) return;

    _isTriggered = true;
    Level::Instance()->NextStageTrigger();
    if (_doorFinalRobot) _doorFinalRobot->SetActive(false);
}

}  // namespace tt
