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
    _layers = {Layer::Named("Ground"), Layer::Named("Platform"), Layer::Named("DestroyableItem"),
               Layer::Named("DestroyableWall")};
}

// The size is the same whichever way the fighter faces, and the offset is mirrored with it.
Vec2 GroundChecker::ScaledGroundDetectorSize() const { return _groundDetectorSize * glm::abs(Vec2(Owner()->Scale())); }
Vec2 GroundChecker::ScaledGroundDetectorOffset() const { return _groundDetectorOffset * Vec2(Owner()->Scale()); }

bool GroundChecker::GroundDetector() {
    std::vector<Ref<Collider>> colliders =
        Physics::OverlapBoxAll(GroundBoxCenter(), ScaledGroundDetectorSize(), _layerGroundDetect);
    std::erase_if(colliders, [this](const Ref<Collider>& collider) { return IsUnusable(collider); });
    if (colliders.empty()) isPlatform = false;

    std::optional<StepOnSumthing> verdict;
    for (const Ref<Collider>& collider : colliders) {
        verdict = Examine(collider);
        if (verdict) break;
    }
    standOn = verdict.value_or(StepOnSumthing::None);

    const bool isStanding = standOn != StepOnSumthing::None;
    if (shadow) shadow->SetActive(isStanding);
    return isStanding;
}

std::optional<StepOnSumthing> GroundChecker::Examine(Ref<Collider> collider) {
    const Layer layer = collider->GetLayer();
    if (layer == _layers.ground || layer == _layers.platform) {
        StandOnTerrain(collider);
        return StepOnSumthing::Ground;
    }
    if (layer == _layers.item) {
        if (collider->Owner()->HasTag("Building")) return std::nullopt;
        isPlatform = false;
        return StepOnSumthing::Ground;
    }
    if (layer == _layers.wall) return StepOnSumthing::Ground;
    if (!_unitLayers.Contains(layer)) return StepOnSumthing::None;
    if (IsUnitUnderfoot(collider)) return StepOnSumthing::Unit;
    return std::nullopt;
}

void GroundChecker::StandOnTerrain(Ref<Collider> terrain) {
    const Ref<GroundType> marker = terrain->Get<GroundType>();
    isSlop = marker && marker->type == GroundTypes::Slop;
    if (isSlop) detectedSlopHit = Physics::Raycast(GroundBoxCenter(), {0, -1}, kSlopeRayLength, _layerGroundDetect);
    isPlatform = terrain->GetLayer() == _layers.platform;

    if (!_mainControl->stats->isUsingSkill && !_mainControl->unitBase->isKnockdown) _mainControl->RestoreGravity();
    _mainControl->stats->isFlying = false;
}

bool GroundChecker::IsUnitUnderfoot(Ref<Collider> unit) const {
    const Vec3 gap = glm::abs(unit->Position() - Position());
    return unit != _mainControl->unitCollider && gap.y > kUnitUnderfootRange && gap.x < kUnitUnderfootRange;
}

bool GroundChecker::IsUnusable(Ref<Collider> collider) const {
    if (!_specialPlatformDetector) return false;
    const std::vector<Ref<Collider>>& unusable = _specialPlatformDetector->UnusableSpecialPlatform();
    return std::ranges::find(unusable, collider) != unusable.end();
}

bool GroundChecker::OnWallDetector() const {
    return _mainControl->unitBase->isAlive && Physics::OverlapBox(Position(), _onWallSizeDetector, _onWallLayerMask);
}

Routine GroundChecker::GetBackGroundDetector() {
    const Vec2 offset = std::exchange(_groundDetectorOffset, Vec2{});
    co_await Seconds(kRetractedTime);
    _groundDetectorOffset = offset;
}

void GroundChecker::OnStep() {
    const Collider& feet = *_mainControl->groundCollider;
    const Vec2 origin = Vec2(feet.Position()) + feet.Offset();
    const RayHit above = Physics::Raycast(origin, {0, 1}, _stuckOnGroundRaycastLength, _allGroundLayer);
    if (!above) {
        _stuckOnGroundTimer = 0;
    } else if (!above.collider->IsTrigger() && !IsUnusable(above.collider)) {
        _stuckOnGroundTimer += Time::kStep;
        if (_stuckOnGroundTimer >= _stuckOnGroundDuration) LiftOutOf(above.collider);
    }
}

void GroundChecker::LiftOutOf(Ref<Collider> obstacle) {
    _stuckOnGroundTimer = 0;
    const float clearance = obstacle->AttachedBody() ? kLiftAboveBody : kLiftAboveScenery;
    const float lift = obstacle->AttachedObject()->Position().y + _stuckOnGroundJumpLength + clearance;
    _mainControl->Owner()->Translate({0, lift, 0});
}

}  // namespace tt
