/*
 * Finds the units whose colliders overlap a hit box and delivers a hit to them. Each sweep takes
 * the colliders, drops those that the list of struck objects or, in two of the sweeps, a faction
 * filter rules out, turns the push and calls ApplyHitUnitBase. Two sweeps stop at the first unit
 * and leave the list to the caller; the other strikes all that remain and extends the list itself.
 */
#include "skills/hit_sweeps.h"

#include "characters/fighters/character_main_controller.h"
#include "characters/units/foes.h"
#include "characters/units/stats.h"
#include "characters/units/unit_base.h"
#include "core/targeting/faction_tag_filter.h"
#include "core/targeting/hit_box.h"

#include <algorithm>

namespace tt {
namespace {

using Colliders = std::vector<Ref<Collider>>;

/// The unit that the collider belongs to, unless it is listed.
Ref<UnitBase> NewUnitOf(Ref<Collider> collider, const std::vector<Ref<Object>>& listed) {
    // A null result means skip: there is no collider, its object is listed already, or the object
    // carries no unit.
    if (!collider) return {};
    const Ref<Object> object = collider->AttachedObject();
    return std::ranges::count(listed, object) > 0 ? nullptr : UnitBase::On(object);
}

/// 1 for a unit that is no fighter.
float FacingOf(Ref<UnitBase> unit) {
    return unit && unit->mainControll ? unit->mainControll->stats->PlayerFacingToFloat() : 1;
}

// Only x is mirrored: a force of (3, 2) becomes (-3, 2) when the facing is -1.
Vec2 HitForceToGive(Vec2 force, Ref<UnitBase> facer) { return {force.x * FacingOf(facer), force.y}; }

Vec2 CalculateForce(Vec2 force, SkillDirection rule, Ref<Object> source, Vec2 box, Vec2 target) {
    const Vec2 size = glm::abs(force);
    // Points from the box to the target on each axis. With a force of (4, 3), a box at x 10 and a
    // target at x 7, blastHorinzontal gives (-4, 3), since the size 4 is multiplied by -1.
    const Vec2 away{Sign(target.x - box.x), Sign(target.y - box.y)};
    switch (rule) {
        case SkillDirection::forward: return {!source || source->LocalScale().x == 1 ? size.x : -size.x, force.y};
        case SkillDirection::blastHorinzontal: return {size.x * away.x, force.y};
        case SkillDirection::blastHorizontalUp: return {size.x * away.x, size.y};
        case SkillDirection::blastAllAxis: return size * away;
        case SkillDirection::origin:
        case SkillDirection::pull: break;
    }
    return force;
}

Colliders KeepTargetsOf(const UnitBase& attacker, Colliders colliders, TargetFactionOption option) {
    const TagList hostile = HostileTagsOf(attacker);
    return FactionTagFilter(attacker.unitFaction).GetAllTargetedColliders(std::move(colliders), hostile, option);
}

}  // namespace

Ref<Object> SkillBlast::Skill(const std::vector<Ref<Object>>& hittedTargets, SkillDirection pushDirection,
                              Ref<Object> source, Ref<HitBox> hitBox, const Hit& hit, LayerMask layerMask) {
    for (const Ref<Collider>& collider : hitBox->GetOverlapColliders(layerMask)) {
        const Ref<UnitBase> unit = NewUnitOf(collider, hittedTargets);
        if (!unit) continue;
        const Ref<Object> target = unit->Owner();
        // Works on a copy, so the caller's hit keeps its force for later sweeps.
        Hit delivery = hit;
        delivery.force = unit->mainControll
                             ? HitForceToGive(hit.force, unit)
                             : CalculateForce(hit.force, pushDirection, source, hitBox->Position(), unit->Position());
        delivery.ApplyHitUnitBase(target, collider);
        return target;
    }
    return {};
}

void SkillBlast::Skill(std::vector<Ref<Object>>& struck, Ref<HitBox> hitBox, const Hit& hit, LayerMask layerMask,
                       TargetFactionOption targetFactionOption) {
    const Ref<UnitBase> attacker = UnitBase::On(hit.hitSource);
    Colliders colliders = hitBox->GetOverlapColliders(layerMask);
    // The filter needs an attacker with a faction and an option other than None; otherwise every
    // collider stays.
    if (attacker && attacker->unitFaction != Faction::None && targetFactionOption != TargetFactionOption::None) {
        colliders = KeepTargetsOf(*attacker, std::move(colliders), targetFactionOption);
    }

    Hit turned = hit;
    turned.force = HitForceToGive(hit.force, attacker);
    for (const Ref<Collider>& collider : colliders) {
        const Ref<UnitBase> unit = NewUnitOf(collider, struck);
        if (!unit) continue;
        // Listed before the hit, so another collider of the same unit is skipped later in this
        // loop.
        struck.push_back(unit->Owner());
        // A fresh copy for each unit, so nothing that the call changes in one hit reaches the
        // next.
        Hit(turned).ApplyHitUnitBase(unit->Owner(), collider);
    }
}

Ref<Object> CombatAttack::HitXForce(const std::vector<Ref<Object>>& hittedTargets, SkillDirection pushDirection,
                                    Ref<Object> source, Ref<HitBox> hitBox, Hit& hit, LayerMask layerMask,
                                    const std::vector<Ref<Tag>>& targetTags) {
    const Ref<UnitBase> attacker = UnitBase::On(hit.hitSource);
    Colliders colliders = hitBox->GetOverlapColliders(layerMask);
    colliders = attacker ? KeepTargetsOf(*attacker, std::move(colliders), TargetFactionOption::DifferentFaction)
                         : FactionTagFilter().GetAllTargetedColliders(colliders, targetTags, TargetFactionOption::None);

    for (const Ref<Collider>& collider : colliders) {
        const Ref<UnitBase> unit = NewUnitOf(collider, hittedTargets);
        if (!unit) continue;
        const Ref<Object> target = unit->Owner();
        // The rule turns the force first, then the struck unit's facing multiplies x: a size of 4
        // away to the left becomes -4, and a facing of -1 makes it 4 again. The result is written
        // to the caller's hit, not to a copy.
        hit.force = HitForceToGive(
            CalculateForce(hit.force, pushDirection, source, hitBox->Position(), unit->Position()), unit);
        hit.ApplyHitUnitBase(target, collider);
        return target;
    }
    return {};
}

}  // namespace tt
