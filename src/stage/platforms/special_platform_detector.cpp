/*
 * Switches the collision between one ground collider and the special platforms that touch this
 * trigger. Entering a platform of a barred kind lists it and turns the collision off; leaving
 * takes it off the list and turns the collision on again. Until StartHandleSpecialPlatform has
 * supplied the collider and the mask, Manages turns every contact away.
 */
#include "stage/platforms/special_platform_detector.h"

#include "engine/physics/physics.h"

namespace tt {

TT_REGISTER(SpecialPlatformDetector)

void SpecialPlatformDetector::StartHandleSpecialPlatform(Ref<Collider> groundCollider, LayerMask groundLayerMask) {
    _groundCollider = groundCollider;
    _groundLayerMask = groundLayerMask;
}

bool SpecialPlatformDetector::Manages(Ref<Collider> other) const {
    return _groundCollider && _groundLayerMask.Contains(other->GetLayer());
}

void SpecialPlatformDetector::OnTriggerEnter(Ref<Collider> other) {
    if (!Manages(other)) return;
    const Ref<SpecialPlatform> platform = other->Get<SpecialPlatform>();
    if (!platform) return;

    // A kind must be in the first list and absent from the second, so a kind that is in neither is
    // passed through.
    const bool isUsable = std::ranges::count(_useableSpecialPlatformType, platform->PlatformType()) > 0 &&
                          std::ranges::count(_unusableSpecialPlatformType, platform->PlatformType()) == 0;
    // Keeps each collider in the list once, however often it enters.
    if (isUsable || std::ranges::count(_unusableSpecialPlatform, other) > 0) return;
    _unusableSpecialPlatform.push_back(other);
    Physics::IgnoreCollision(other, _groundCollider);
}

void SpecialPlatformDetector::OnTriggerExit(Ref<Collider> other) {
    if (!Manages(other)) return;
    std::erase(_unusableSpecialPlatform, other);
    Physics::IgnoreCollision(other, _groundCollider, false);
}

}  // namespace tt
