/*
 * Turns the ground collider into a trigger for the length of a drop and records the platforms that
 * it overlaps meanwhile. The drop ends when the last recorded platform is left or when a solid
 * collider on the ground layer is touched; either way the collider becomes solid again and the
 * record is emptied. Outside a drop, contacts change nothing here.
 */
#include "characters/fighters/character_ground_collider.h"

#include "engine/physics/physics.h"
#include "stage/platforms/special_platform_detector.h"

#include <algorithm>

namespace tt {

TT_REGISTER(CharacterGroundCollider)

void CharacterGroundCollider::OnStart() {
    if (!_specialPlatformDetector) return;
    _specialPlatformDetector->StartHandleSpecialPlatform(_groundCollider, _platformLayerMask | _groundLayerMask);
}

void CharacterGroundCollider::StartFallThroughPlatform() {
    _isFallThroughPlatform = true;
    _groundCollider->SetTrigger(true);
}

void CharacterGroundCollider::ForceStopFallThroughPlatform() {
    _isFallThroughPlatform = false;
    _groundCollider->SetTrigger(false);
    _detectedPlatforms.clear();
}

void CharacterGroundCollider::OnCollisionEnter(const Collision& collision) { NotePlatform(collision.other); }
void CharacterGroundCollider::OnCollisionExit(const Collision& collision) { Leave(collision.other); }

void CharacterGroundCollider::OnTriggerEnter(Ref<Collider> other) {
    NotePlatform(other);
    // Ground ends the drop even while platforms are still recorded, because a trigger would sink
    // through it.
    if (_isFallThroughPlatform && !other->IsTrigger() && _groundLayerMask.Contains(other->GetLayer())) {
        ForceStopFallThroughPlatform();
    }
}

void CharacterGroundCollider::NotePlatform(Ref<Collider> other) {
    if (!_isFallThroughPlatform || other->IsTrigger() || !_platformLayerMask.Contains(other->GetLayer())) return;
    if (std::ranges::find(_detectedPlatforms, other) == _detectedPlatforms.end()) _detectedPlatforms.push_back(other);
}

void CharacterGroundCollider::Leave(Ref<Collider> other) {
    if (!_isFallThroughPlatform) return;
    // A platform that is destroyed on the way down sends no exit of its own.
    std::erase_if(_detectedPlatforms, [&](const Ref<Collider>& platform) { return !platform || platform == other; });
    // This also holds if no platform was recorded, so leaving some other collider then ends the
    // drop.
    if (_detectedPlatforms.empty()) ForceStopFallThroughPlatform();
}

}  // namespace tt
