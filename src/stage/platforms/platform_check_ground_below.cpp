/*
 * Decides once, at start, whether a platform becomes plain ground: either its flag demands it or a
 * downward ray finds no floor that belongs to another object.
 */
#include "stage/platforms/platform_check_ground_below.h"

#include "engine/physics/physics.h"

namespace tt {

TT_REGISTER(PlatformCheckGroundBelow)

void PlatformCheckGroundBelow::OnStart() {
    // With the flag set, the ray is skipped and the one-way setting is left as it was, so only the
    // tag and the layer change.
    if (!_isNotFallOverPlatform) {
        if (HasFloorBelow()) return;
        Get<Collider>()->SetOneWay(false);
    }
    Owner()->SetTag("Untagged");
    Owner()->SetLayer(Layer::Named("Ground"));
}

bool PlatformCheckGroundBelow::HasFloorBelow() const {
    constexpr float kLongestDrop = 33;
    const LayerMask floors = LayerMask::Of({"Ground", "Platform", "Special Platform"});
    // The ray starts at the platform's own position, so hits on its own colliders must not count
    // as a floor.
    return std::ranges::any_of(Physics::RaycastAll(Position(), {0, -1}, kLongestDrop, floors),
                               [this](const RayHit& hit) { return hit.collider->Owner() != Owner(); });
}

}  // namespace tt
