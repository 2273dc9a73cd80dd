/*
 * Brings a fighter within reach of a foe as an attack step opens. Lerp keeps or picks the locked
 * target, then either starts the PullTowards routine or, with no target or a blocked path, makes a
 * plain dash. The routine runs over several physics steps and reads shared state on each one, so
 * clearing the locked target, a hit, a stun or a skill ends it early.
 */
#include "characters/fighters/character_combat.h"
#include "characters/fighters/character_main_controller.h"
#include "characters/fighters/character_movement.h"
#include "characters/fighters/combat_lerp_check.h"
#include "characters/units/stats.h"
#include "characters/units/unit_base.h"
#include "data/definitions/character_data.h"
#include "engine/physics/physics.h"
#include "stage/props/building.h"

namespace tt {
namespace {

constexpr float kSurfaceRayLength = 99;
// Compared with a squared length, so it stands for a distance of about 0.32.
constexpr float kArrivedSquared = 0.1f;

}  // namespace

void CharacterCombat::Lerp() {
    if (!mainControll->CekStatusCanUse(SkillType::CanLerp)) return;

    // Step 0 uses the first box and every later step the second, so the list needs two entries;
    // `at` throws on a shorter one.
    const Vec2 searchBox = chainLerpSizeDetection.at(Step() == 0 ? 0 : 1);
    if (!_lockedTarget || !CombatLerpCheck::CheckIfLockedTargetAvailable(Owner(), searchBox, _lockedTarget)) {
        _lockedTarget = CombatLerpCheck::CheckClosestEnemy(static_cast<int>(Facing()), Owner(), searchBox,
                                                           targetChainLerpLayer, factionTagFilter, targetTags);
    }

    if (_lockedTarget && CombatLerpCheck::CheckRayPass(Owner(), Position(), _lockedTarget->Position() - Position(),
                                                       lerpMaskObstacleDetection, _lockedTarget)) {
        // The sign puts the stopping point on the fighter's side: facing left, a distance of 2
        // becomes -2, which ends the pull 2 to the right of the target.
        CharacterLerp(mainControll->stats->animDashToHitDuration.at(Step()), _lockedTarget, closestDistance * Facing());
    } else {
        mainControll->move->Dash(mainControll->Data().combatDashMultiplier);
    }
}

void CharacterCombat::CharacterLerp(float duration, Ref<Object> lerpTarget, float standOff) {
    Start(PullTowards(duration, lerpTarget, standOff));
}

/// Fighters and buildings are large, so the pull aims at their near side.
Vec2 CharacterCombat::LerpEndPoint(Ref<Object> target) const {
    if (target->Get<CharacterMainController>() || target->Get<Building>()) {
        const Vec2 direction = target->Position() - Position();
        for (const RayHit& hit : factionTagFilter.GetAllTargetedHits(
                 Physics::RaycastAll(Position(), direction, kSurfaceRayLength, targetChainLerpLayer), targetTags,
                 TargetFactionOption::DifferentFaction)) {
            if (hit.collider->AttachedObject() == target) return hit.point;
        }
    }
    // Also reached when no ray hit belongs to the target, so a large target without one is
    // approached by its position.
    return target->Position();
}

bool CharacterCombat::IsLerpInterrupted() const {
    const UnitBase& unit = *mainControll->unitBase;
    return !_lockedTarget || unit.isHitted || unit.isKnockdown || unit.isStatusStun ||
           mainControll->stats->isUsingSkill;
}

Routine CharacterCombat::PullTowards(float duration, Ref<Object> target, float standOff) {
    const Ref<Body> body = mainControll->rb;
    const Vec2 start = Position();
    // Measured once, so a target that moves during the pull is not followed. From x 0 to an end
    // point at x 6 with a stand-off of 2, the way is 4.
    const Vec2 way = LerpEndPoint(target) - Vec2(standOff, standOff / 2) - start;
    body->SetVelocity({});

    for (float elapsed = 0; elapsed < duration; elapsed += Time::kStep) {
        // Facing right from x 0 with a stand-off of 2, a body at x -2.5 has lost 2.5 and counts as
        // pushed back; forward movement gives a negative value and never does.
        const bool isPushedBack = (start.x - body->Position().x) * Facing() > std::abs(standOff);
        const bool isCancelled = isPushedBack || IsLerpInterrupted();
        if (isCancelled) flagCancel = true;
        body->SetGravityScale(0);
        if (isPushedBack) body->SetVelocity({});
        if (target && !isCancelled) body->AddImpulse(CalculateLerpForce(way, elapsed / duration));
        // A cancelled pull still waits one step before it breaks, which leaves flagCancel set long
        // enough for other code to see it.
        co_await NextStep();
        if (isCancelled) break;
    }
    mainControll->RestoreGravity();
    flagCancel = false;
    body->SetVelocity({});
}

Vec2 CharacterCombat::CalculateLerpForce(Vec2 posDiff, float lerpPercentage) const {
    // Tests the whole way, not what is left of it, so a pull that starts this close adds no
    // impulse at all.
    if (dot(posDiff, posDiff) <= kArrivedSquared) return {};
    const Body& body = *mainControll->rb;
    // The push fades to nothing over the pull, and the mass factor gives heavy and light bodies
    // the same change of speed. A way of 4 at half time, with mass 2, drag 1 and multiplier 1,
    // gives 4 * 0.5 * 2 / 2 = 2.
    return posDiff * ((1 - lerpPercentage) * body.Mass() / (body.Drag() + 1) * lerpForceMultiplier);
}

}  // namespace tt
