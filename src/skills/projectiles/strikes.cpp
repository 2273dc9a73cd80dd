/*
 * Turns a carried hit into damage on a unit, and supplies the checks that world objects make
 * before striking. Strike works out the amount and Deal delivers it, either as instant damage or
 * as a full hit.
 */
#include "skills/projectiles/strikes.h"

#include "characters/fighters/character_base.h"
#include "characters/units/unit_base.h"
#include "core/utils/physics_utils.h"
#include "engine/physics/physics.h"
#include "match/game_manager.h"
#include "skills/pooled_effects.h"

namespace tt {

float HitCarrier::BaseDamage() const {
    const Ref<CharacterBase> source = hit.hitSource ? hit.hitSource->Get<CharacterBase>() : nullptr;
    return source ? source->CurrentDamage() : baseDamage;
}

void HitCarrier::Strike(Ref<UnitBase> unit, float multiplier, Ref<Object> from, Ref<Object> effect) const {
    // Callers pass hit.amount as the multiplier, so the member must stay unscaled. With 2 and a
    // damage of 50 each strike deals 100; writing that back would make the next one 5000.
    Hit scaled = hit;
    scaled.amount = multiplier * BaseDamage();
    Deal(scaled, unit, from, effect);
}

void HitCarrier::Deal(Hit dealt, Ref<UnitBase> unit, Ref<Object> from, Ref<Object> effect) const {
    // Read before the damage, so that the effect appears where the unit stood when struck.
    const Vec3 position = unit->Position();
    if (damageType == DamageType::TrueDamage) {
        // True damage passes on the amount alone, so the knockdown and stagger in the record have
        // no effect here.
        unit->ReceiveInstantDamage(dealt.amount, {});
    } else {
        dealt.ApplyHitUnitBase(unit->Owner(), Collider2DUtils::GetNearestCollider(unit->Owner(), from));
    }
    PooledEffects::Show(effect, position);
}

bool StruckList::Add(Ref<Object> object) {
    // Compares objects, not colliders, so a target with several colliders counts once if its owner
    // is passed.
    if (std::ranges::find(_objects, object) != _objects.end()) return false;
    _objects.push_back(object);
    return true;
}

LayerMask SolidLayers() { return LayerMask::Of({"Ground", "Solid", "WallLimit", "StageDoor"}); }

bool IsFightOn() {
    const Ref<GameManager> match = GameManager::Instance();
    return !match || (match->isGameReady && !match->isGameOver);
}

Ref<UnitBase> LivingUnitOf(Ref<Object> object) {
    const Ref<UnitBase> unit = UnitBase::On(object);
    return unit && unit->isAlive ? unit : nullptr;
}

std::vector<Ref<UnitBase>> LivingUnitsOf(const std::vector<Ref<Object>>& objects) {
    std::vector<Ref<UnitBase>> units;
    for (const Ref<Object>& object : objects) {
        if (const Ref<UnitBase> unit = LivingUnitOf(object)) units.push_back(unit);
    }
    return units;
}

void DeliverCopy(Hit hit, Ref<Collider> struck) { hit.ApplyHitUnitBase(struck->AttachedObject(), struck); }

}  // namespace tt
