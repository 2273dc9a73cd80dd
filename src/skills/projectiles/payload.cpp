/*
 * Decides whom a world object may hurt and delivers its hits. Contacts are tested one object at a
 * time, while area sweeps gather overlapping objects, filter them and keep the living units. A
 * strike then scales a copy of the carried hit by the damage of its source. The targeting settings
 * can also be passed on to actions, which then pick targets by the same rule.
 */
#include "skills/projectiles/payload.h"

#include "characters/fighters/character_base.h"
#include "characters/units/unit_base.h"
#include "core/effect_pooler.h"
#include "core/targeting/hit_box.h"
#include "core/utils/physics_utils.h"
#include "engine/physics/physics.h"
#include "match/game_manager.h"
#include "skills/actions/action.h"

namespace tt {

// A null object is no target. isUsingTag plays no part here, unlike in UnitsToSweep.
bool Targeting::IsTarget(Ref<Object> object) const {
    return object && targetLayer.Contains(object->GetLayer()) &&
           FactionTagFilter::IsObjectFactionAndFactionTargeted(object, side, targetTags, targetFactionOption);
}

std::vector<Ref<UnitBase>> Targeting::UnitsToSweep(Ref<HitBox> area) const {
    std::vector<Ref<Object>> inside = area->GetOverlapObjects(targetLayer);
    // With isUsingTag off, the layer alone decides, so a sweep can also return units of the same
    // side.
    if (isUsingTag)
        inside = UsedFactionTagFilter().GetAllTargetedObjects(std::move(inside), targetTags, targetFactionOption);
    return LivingUnitsOf(inside);
}

void Targeting::HandTo(const std::vector<Ref<Action>>& actions) const {
    for (const Ref<Action>& action : actions) {
        // Each interface is asked for separately, so an action receives just the settings it has a
        // setter for.
        if (const auto user = action.As<IUseTargetLayer>()) user->SetTargetLayer(targetLayer);
        if (const auto user = action.As<IHaveFaction>()) user->SetSpawnerFaction(side);
        if (const auto user = action.As<IHaveTag>()) user->SetMyTag(myTag);
        if (const auto user = action.As<IUseFactionTagFilter>()) {
            user->SetUsedFactionTagFilter(UsedFactionTagFilter());
            user->SetIsUsingTag(isUsingTag);
            user->SetFactionTargetOption(targetFactionOption);
            user->SetTagTargetOption(targetTagOption);
        }
    }
}

float HitCarrier::BaseDamage() const {
    const Ref<CharacterBase> source = hit.hitSource ? hit.hitSource->Get<CharacterBase>() : nullptr;
    return source ? source->CurrentDamage() : baseDamage;
}

void HitCarrier::Strike(Ref<UnitBase> unit, float multiplier, Ref<Object> from, Ref<Object> effect) const {
    const Vec3 position = unit->Position();
    // The scaled amount goes into a copy, so the carried hit keeps its own amount for the next
    // strike.
    Hit copy = hit;
    copy.amount = multiplier * BaseDamage();
    if (damageType == DamageType::TrueDamage) {
        unit->ReceiveInstantDamage(copy.amount, {});
    } else {
        copy.ApplyHitUnitBase(unit->Owner(), Collider2DUtils::GetNearestCollider(unit->Owner(), from));
    }
    GeneratePooled(effect, position);
}

bool StruckList::Add(Ref<Object> object) {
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
    const Ref<UnitBase> unit = object ? object->Get<UnitBase>() : nullptr;
    return unit && unit->isAlive ? unit : nullptr;
}

std::vector<Ref<UnitBase>> LivingUnitsOf(const std::vector<Ref<Object>>& objects) {
    std::vector<Ref<UnitBase>> units;
    for (const Ref<Object>& object : objects) {
        // Objects without a unit and dead units drop out. Order is kept, and an object listed
        // twice yields its unit twice.
        if (const Ref<UnitBase> unit = LivingUnitOf(object)) units.push_back(unit);
    }
    return units;
}

void DeliverCopy(Hit hit, Ref<Collider> struck) { hit.ApplyHitUnitBase(struck->AttachedObject(), struck); }

Ref<Object> GeneratePooled(Ref<Object> effect, Vec3 position) {
    const Ref<EffectPooler> pool = EffectPooler::Instance();
    return effect && pool ? pool->GenerateFresh(effect, position) : nullptr;
}

void FaceAlong(Ref<Object> object, float direction) {
    const Vec3 scale = object->LocalScale();
    // Taking the absolute width first keeps repeated calls from flipping the object back. The size
    // of direction counts too: a width of -2 becomes 2 for 1, but -1 for -0.5.
    object->SetLocalScale(Vec2(std::abs(scale.x) * direction, scale.y));
}

}  // namespace tt
