/*
 * Ties the death of one base unit to others: while enabled it listens for that death, then casts a
 * ray and deals overwhelming damage to the units on it that share the wanted unit data.
 */
#include "stage/props/chain_reaction_destory_object.h"

#include "characters/units/unit_base.h"
#include "data/definitions/character_data.h"
#include "engine/physics/physics.h"

namespace tt {

TT_REGISTER(ChainReactionDestoryObject)

void ChainReactionDestoryObject::OnEnable() {
    if (_baseObjecUnitBase) _baseObjecUnitBase->OnDie.Add(this, &ChainReactionDestoryObject::Base_OnDie);
}

void ChainReactionDestoryObject::OnDisable() {
    if (_baseObjecUnitBase) _baseObjecUnitBase->OnDie.RemoveAllOf(this);
}

void ChainReactionDestoryObject::Base_OnDie() {
    constexpr float kFatalDamage = 999999;
    const Vec2 origin = _targetCastPosition->Position();
    // Takes all hits along the ray rather than the first, so one cast can reach a whole stack.
    for (const RayHit& hit : Physics::RaycastAll(origin, _targetCastDirection, _targetCastDistance, _targetLayer)) {
        // The hits are gathered before any damage is dealt, so a death earlier in this loop may
        // have taken a later collider away.
        if (!hit.collider) continue;
        const Ref<UnitBase> unit = hit.collider->AttachedObject()->Get<UnitBase>();
        if (unit && unit->unitData == _targetUnitData) unit->ReceiveInstantDamage(kFatalDamage);
    }
}

}  // namespace tt
