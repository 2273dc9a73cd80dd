/*
 * Turns its owner's hit events into shield effects, listening only between enable and disable. A
 * blocked attack triggers the visual's hit; a hit taken decides the tint.
 */
#include "characters/units/armour/external_shield.h"

#include "characters/units/armour/shield_color.h"
#include "characters/units/unit_base.h"

namespace tt {

TT_REGISTER(ExternalShield)

void ExternalShield::OnEnable() {
    if (!_ownerUnitBase) return;
    _ownerUnitBase->OnAttackBlocked.Add(this, &ExternalShield::AttackBlockedHandler);
    _ownerUnitBase->OnTakeHit.Add(this, &ExternalShield::TakeHitHandler);
}

void ExternalShield::OnDisable() {
    if (!_ownerUnitBase) return;
    _ownerUnitBase->OnAttackBlocked.RemoveAllOf(this);
    _ownerUnitBase->OnTakeHit.RemoveAllOf(this);
}

void ExternalShield::AttackBlockedHandler() { _shieldVisual->TriggerHit(); }

// A knockdown hit tints the shield, and the tint stays until a hit that is not one restores the
// default colour.
void ExternalShield::TakeHitHandler(Hit& hit, Ref<Object> hittedUnit) {
    if (hit.isKnockdownHit) {
        PaintShield(*_shieldVisual, _shieldKnockdownHitColor);
    } else if (!_shieldVisual->IsColorDefault()) {
        Log::Debug("{} RESET SHIELD COLOR", hittedUnit->Name());
        _shieldVisual->ResetSpritesColor();
    }
}

}  // namespace tt
