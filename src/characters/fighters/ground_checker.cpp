/*
 * Works out what a fighter stands on from a box at its feet, and watches for ground overhead that
 * means it is stuck. GroundDetector runs on demand: it drops platforms that are currently
 * unusable, then lets the remaining colliders decide in turn, and standing on terrain also ends
 * flight and may restore gravity. The stuck check runs by itself in each step and moves the
 * fighter once its timer is full. Both consult the same list of unusable platforms.
 */
#include "characters/fighters/ground_checker.h"

#include "characters/fighters/character_main_controller.h"
#include "characters/units/stats.h"
#include "characters/units/unit_base.h"
#include "stage/platforms/ground_type.h"
#include "stage/platforms/special_platform_detector.h"

#include <algorithm>
#include <utility>

namespace tt {
namespace {

constexpr float kSlopeRayLength = 0.5f;
constexpr float kUnitUnderfootRange = 1;  ///< Such a unit is farther than this below, and nearer sideways.
constexpr float kLiftAboveBody = 9;
constexpr float kLiftAboveScenery = 5;
constexpr float kRetractedTime = 0.05f;

}  // namespace

TT_REGISTER(GroundChecker)

void GroundChecker::OnCreate() {
    layers = {Layer::Named("Ground"), Layer::Named("Platform"), Layer::Named("DestroyableItem"),
              Layer::Named("DestroyableWall")};
}

// The size is the same whichever way the fighter faces, and the offset is mirrored with it.
Vec2 GroundChecker::ScaledGroundDetectorSize() const { return groundDetectorSize * glm::abs(Vec2(Owner()->Scale())); }
Vec2 GroundChecker::ScaledGroundDetectorOffset() const { return groundDetectorOffset * Vec2(Owner()->Scale()); }

bool GroundChecker::GroundDetector() {
    std::vector<Ref<Collider>> colliders =
        Physics::OverlapBoxAll(GroundBoxCenter(), ScaledGroundDetectorSize(), layerGroundDetect);
    // A platform that the fighter may not use must not hold it up, so it is removed before it can
    // decide anything.
    std::erase_if(colliders, [this](const Ref<Collider>& collider) { return IsUnusable(collider); });
    // With nothing underfoot no collider would reset the flag, and the last platform would seem to
    // be there still.
    if (colliders.empty()) isPlatform = false;

    std::optional<StepOnSumthing> verdict;
    for (const Ref<Collider>& collider : colliders) {
        verdict = Examine(collider);
        // The first collider with an answer settles it, so the order of the query matters when
        // several overlap.
        if (verdict) break;
    }
    standOn = verdict.value_or(StepOnSumthing::None);

    const bool isStanding = standOn != StepOnSumthing::None;
    if (shadow) shadow->SetActive(isStanding);
    return isStanding;
}

// An empty result lets the search go on to the next collider, while a value ends it, even None.
std::optional<StepOnSumthing> GroundChecker::Examine(Ref<Collider> collider) {
    const Layer layer = collider->GetLayer();
    if (layer == layers.ground || layer == layers.platform) {
        StandOnTerrain(collider);
        return StepOnSumthing::Ground;
    }
    if (layer == layers.item) {
        // Buildings on the item layer give no footing, but ground beneath them may still be found.
        if (collider->Owner()->HasTag("Building")) return std::nullopt;
        isPlatform = false;
        return StepOnSumthing::Ground;
    }
    if (layer == layers.wall) return StepOnSumthing::Ground;
    if (!unitLayers.Contains(layer)) return StepOnSumthing::None;
    if (IsUnitUnderfoot(collider)) return StepOnSumthing::Unit;
    return std::nullopt;
}

void GroundChecker::StandOnTerrain(Ref<Collider> terrain) {
    const Ref<GroundType> marker = terrain->Get<GroundType>();
    // Terrain without a GroundType counts as level. JumpFromGround reads this flag to allow a jump
    // at any vertical speed.
    isSlop = marker && marker->type == GroundTypes::Slop;
    if (isSlop) detectedSlopHit = Physics::Raycast(GroundBoxCenter(), {0, -1}, kSlopeRayLength, layerGroundDetect);
    isPlatform = terrain->GetLayer() == layers.platform;

    // A skill or a knockdown may have its own gravity, so landing leaves it alone until that is
    // over.
    if (!mainControl->stats->isUsingSkill && !mainControl->unitBase->isKnockdown) mainControl->RestoreGravity();
    mainControl->stats->isFlying = false;
}

bool GroundChecker::IsUnitUnderfoot(Ref<Collider> unit) const {
    const Vec3 gap = glm::abs(unit->Position() - Position());
    // The fighter's own collider is ruled out first. A unit 1.2 away vertically and 0.4 sideways
    // counts; one 0.8 away vertically does not.
    return unit != mainControl->unitCollider && gap.y > kUnitUnderfootRange && gap.x < kUnitUnderfootRange;
}

bool GroundChecker::IsUnusable(Ref<Collider> collider) const {
    if (!specialPlatformDetector) return false;
    const std::vector<Ref<Collider>>& unusable = specialPlatformDetector->UnusableSpecialPlatform();
    return std::ranges::find(unusable, collider) != unusable.end();
}

bool GroundChecker::OnWallDetector() const {
    // The dead are never on a wall, whatever the box touches.
    return mainControl->unitBase->isAlive && Physics::OverlapBox(Position(), onWallSizeDetector, onWallLayerMask);
}

Routine GroundChecker::GetBackGroundDetector() {
    // With a zero offset the box is centred on this component's position; the old offset returns
    // after 0.05 seconds.
    const Vec2 offset = std::exchange(groundDetectorOffset, Vec2{});
    co_await Seconds(kRetractedTime);
    groundDetectorOffset = offset;
}

void GroundChecker::OnStep() {
    const Collider& feet = *mainControl->groundCollider;
    const Vec2 origin = Vec2(feet.Position()) + feet.Offset();
    const RayHit above = Physics::Raycast(origin, {0, 1}, stuckOnGroundRaycastLength, allGroundLayer);
    // Only a clear ray resets the timer. A trigger or an unusable platform overhead neither resets
    // nor advances it, so time already counted is kept.
    if (!above) {
        stuckOnGroundTimer = 0;
    } else if (!above.collider->IsTrigger() && !IsUnusable(above.collider)) {
        stuckOnGroundTimer += Time::kStep;
        // With the default of 2 seconds, a brief brush against ground overhead does not move the
        // fighter.
        if (stuckOnGroundTimer >= stuckOnGroundDuration) LiftOutOf(above.collider);
    }
}

void GroundChecker::LiftOutOf(Ref<Collider> obstacle) {
    // Counting from zero again gives the fighter the full duration before another lift can happen.
    stuckOnGroundTimer = 0;
    const float clearance = obstacle->AttachedBody() ? kLiftAboveBody : kLiftAboveScenery;
    const float lift = obstacle->AttachedObject()->Position().y + stuckOnGroundJumpLength + clearance;
    mainControl->Owner()->Translate({0, lift, 0});
}

}  // namespace tt
