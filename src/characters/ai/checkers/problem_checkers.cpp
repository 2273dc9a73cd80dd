/*
 * Finds obstacles with boxes, rays and timers, and answers with a move written into the checker's
 * own solution. CheckProblem tells whether there is an obstacle, and GetSolution picks the way out
 * where that depends on the surroundings. The random jump and the stuck check count one physics
 * step per call, so the rate of calls sets their pace.
 */
#include "characters/ai/checkers/problem_checkers.h"

#include "characters/fighters/character_main_controller.h"
#include "characters/units/stats.h"
#include "characters/units/unit_base.h"
#include "core/targeting/hit_box.h"
#include "engine/physics/physics.h"
#include "stage/platforms/ground_type.h"

#include <algorithm>

namespace tt {
namespace {

constexpr float kDeepestStepDown = 20;
constexpr float kStepDownTime = 0.2f;
constexpr float kWaitAtEdgeTime = 3;
constexpr float kStandstillSpeed = 0.01f;
constexpr float kClimbTime = 3;

}  // namespace

TT_REGISTER(ProblemChecker_HoleJump)
TT_REGISTER(ProblemChecker_InDistance)
TT_REGISTER(ProblemChecker_RandomChanceJump)
TT_REGISTER(ProblemChecker_Stuck)
TT_REGISTER(ProblemChecker_StuckOnHead)
TT_REGISTER(ProblemChecker_WallInFront)
TT_REGISTER(ProblemChecker_WallToClimb)

bool ProblemChecker_HoleJump::CheckProblem() {
    // A fighter in the air has no ground in the box either, so only one that stands can be at a
    // hole.
    return mainController->stats->onGround && !problemChecker->GetOverlapCollider(problemLayer);
}

const Solution& ProblemChecker_HoleJump::GetSolution() {
    // Ground up to 20 units straight below means a short step of 0.2 seconds the way the fighter
    // faces. Anything deeper makes it wait for 3 seconds.
    if (Physics::Raycast(Position(), {0, -1}, kDeepestStepDown, problemLayer)) {
        solution.duration = kStepDownTime;
        return Propose(Facing() > 0 ? ProblemSolution::moveRight : ProblemSolution::moveLeft);
    }
    // Speed left over from walking could still carry the fighter over the edge.
    mainController->rb->SetVelocity({});
    solution.duration = kWaitAtEdgeTime;
    return Propose(ProblemSolution::stop);
}

void ProblemChecker_InDistance::OnStart() {
    if (!mainController) return;
    const Faction faction = mainController->unitBase->unitFaction;
    // A fighter of no faction keeps the layers set in its content.
    if (faction == Faction::None) return;
    problemLayer = LayerMask::Of({faction == Faction::Player ? "Enemy" : "Player", "DestroyableItem"});
}

bool ProblemChecker_RandomChanceJump::CheckProblem() {
    const Stats& stats = *mainController->stats;
    // The countdown stands still while the fighter is busy, so only free time counts towards the
    // next roll.
    if (stats.isJumping || stats.isUsingSkill || stats.isAction) return false;
    currentTimeToCheck -= Time::kStep;
    if (currentTimeToCheck > 0) return false;
    currentTimeToCheck = timeToCheck;
    // With a chance of 0.1 and one second between rolls, a free fighter jumps about once in ten
    // seconds.
    return Random::Value() <= jumpChance;
}

bool ProblemChecker_Stuck::CheckProblem() {
    const UnitBase& unit = *mainController->unitBase;
    const bool isStanding =
        !unit.isStatusStun && !unit.isKnockdown && std::abs(mainController->rb->Velocity().x) < kStandstillSpeed;
    // Any movement, stun or knockdown starts the count afresh, so the time must be unbroken.
    currentStuckTreshold = isStanding ? currentStuckTreshold + Time::kStep : 0;
    if (!isStanding || currentStuckTreshold < stuckTresholdDuration) return false;
    // A fighter that stays stuck is reported again only after another full wait.
    currentStuckTreshold = 0;
    if (resetStats) FreeFighter();
    return true;
}

void ProblemChecker_Stuck::FreeFighter() {
    Stats& stats = *mainController->stats;
    stats.isInputJumping = stats.isJumping = stats.isAction = stats.isAttacking = false;
    mainController->RestoreGravity();
    mainController->unitBase->isKnockdown = false;
}

bool ProblemChecker_StuckOnHead::CheckProblem() {
    // The fighter's own body may lie in the box and must not count as another.
    return std::ranges::any_of(problemChecker->GetOverlapObjects(problemLayer),
                               [this](Ref<Object> other) { return other != mainController->rb->Owner(); });
}

const Solution& ProblemChecker_StuckOnHead::GetSolution() {
    // Left is tried first, and a jump is left for when both sides are blocked.
    if (IsSideFree(-1)) return Propose(ProblemSolution::moveLeft);
    return Propose(IsSideFree(1) ? ProblemSolution::moveRight : ProblemSolution::jump);
}

bool ProblemChecker_StuckOnHead::IsSideFree(float side) const {
    // A flipped owner can have a negative scale, which must not turn the reach around. A scale of
    // -2 and a distance of 3 give 6.
    const float reach = std::abs(Owner()->Scale().x) * solutionCheckDistance;
    return !Physics::Raycast(mainController->rb->Position() + Vec2(side, 1), {side, 0}, reach, solutionLayer);
}

bool ProblemChecker_WallInFront::CheckProblem() {
    if (!mainController->stats->onGround && !mainController->isJumpWithCharge) return false;
    bool isWallAhead = false;
    for (const RayHit& hit : Physics::RaycastAll(Position(), {Facing(), 0}, wallInFrontDistance, problemLayer)) {
        if (const Ref<GroundType> ground = hit.collider->Get<GroundType>()) {
            // Each hit with a GroundType overwrites the answer, so the last one listed decides: a
            // wall followed by a slope is no wall ahead.
            isWallAhead = ground->type == GroundTypes::Wall;
        }
    }
    return isWallAhead;
}

bool ProblemChecker_WallToClimb::CheckProblem() {
    // While the flag is set no ray is cast, which keeps one wall from being reported at every step
    // of the climb.
    if (isJumped || !Physics::Raycast(Position(), {Facing(), 0}, raycastLeght, problemLayer)) return false;
    isJumped = true;
    CallAfter(kClimbTime, [this] { isJumped = false; });
    return true;
}

}  // namespace tt
