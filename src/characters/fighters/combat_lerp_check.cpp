/*
 * Answers with physics queries whether an attack has a target to close in on and a free path to
 * it. One check confirms a target that is already locked, another picks the nearest unit in front,
 * and the last tests the line to the target and the landing spot. They keep no state and move
 * nothing, so the caller decides what to do with each answer.
 */
#include "characters/fighters/combat_lerp_check.h"

#include "characters/fighters/character_combat.h"
#include "characters/fighters/character_main_controller.h"
#include "characters/units/unit_base.h"
#include "core/sorters.h"
#include "core/targeting/faction_tag_filter.h"
#include "engine/physics/physics.h"
#include "stage/props/building.h"

#include <algorithm>

namespace tt::CombatLerpCheck {
namespace {

constexpr Vec2 kLandingRoom{1, 2};

bool IsTargetableFighter(Ref<Object> object) {
    const Ref<CharacterMainController> fighter = object->Get<CharacterMainController>();
    return fighter && fighter->CekStatusCanUse(SkillType::Targetable);
}

}  // namespace

bool CheckIfLockedTargetAvailable(Ref<Object> origin, Vec2 size, Ref<Object> lockedTarget) {
    const auto isTarget = [&](const Ref<Collider>& collider) { return collider->AttachedObject() == lockedTarget; };
    // Searching only the target's own layer keeps the query small, and any one of its colliders
    // inside the box is enough.
    return IsTargetableFighter(lockedTarget) &&
           std::ranges::any_of(
               Physics::OverlapBoxAll(origin->Position(), size, LayerMask::Of(lockedTarget->GetLayer())), isTarget);
}

Ref<Object> CheckClosestEnemy(int facing, Ref<Object> origin, Vec2 size, LayerMask enemyLayer,
                              const FactionTagFilter& factionTagFilter, const std::vector<Ref<Tag>>& targetTags) {
    const bool isPlayerSide = origin->Get<UnitBase>()->unitFaction == Faction::Player;
    std::vector<Ref<Object>> candidates;
    for (const Ref<Collider>& collider :
         factionTagFilter.GetAllTargetedColliders(Physics::OverlapBoxAll(origin->Position(), size, enemyLayer),
                                                  targetTags, TargetFactionOption::DifferentFaction)) {
        const Ref<Object> unit = collider->AttachedObject();
        if (unit == origin || !collider->AttachedBody() || !unit->Get<UnitBase>()) continue;
        // Fighters outside the player's faction pass over buildings that are targetable fighters;
        // the player's side may pick them.
        if (!isPlayerSide && unit->Get<Building>() && IsTargetableFighter(unit)) continue;
        // The product is positive when the unit lies on the faced side. Facing left (-1) from x 5,
        // a unit at 3 gives 2 and stays, while one at 8 gives -3 and is dropped. A unit at the
        // same x counts as in front.
        if ((unit->Position().x - origin->Position().x) * static_cast<float>(facing) >= 0) candidates.push_back(unit);
    }
    return candidates.empty() ? nullptr : std::ranges::min(candidates, DistanceSorter(origin));
}

bool CheckRayPass(Ref<Object> source, Vec2 origin, Vec2 direction, LayerMask obstacleMask, Ref<Object> lockedTarget) {
    const Vec2 target = lockedTarget->Position();
    if (Physics::Raycast(origin, direction, distance(origin, target), obstacleMask)) return false;

    // The scale carries the facing sign, so the spot is on the attacker's side. With a distance of
    // 1.5 and a target at x 10, it is 8.5 when facing right at scale 1 and 11.5 when facing left
    // at scale -1.
    const float standOff = source->LocalScale().x * source->Get<CharacterCombat>()->closestDistance;
    return !Physics::OverlapBox(target - Vec2(standOff, 0), kLandingRoom,
                                LayerMask::Of({"Ground", "DestroyableWall", "Solid"}));
}

}  // namespace tt::CombatLerpCheck
