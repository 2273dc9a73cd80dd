/*
 * Switches the collider on after a successful landing draw.
 */
#include "stage/effects/random_active_collider_behavior.h"

#include "engine/physics/collider.h"

namespace tt {

TT_REGISTER(RandomActiveColliderBehavior)

void RandomActiveColliderBehavior::OnCreate() { _objCollider->SetEnabled(false); }

void RandomActiveColliderBehavior::OnEnable() {
    FloorSeeker::OnEnable();
    // An object enabled again after a landing still has its collider on, so it is cleared here as
    // well.
    _objCollider->SetEnabled(false);
}

void RandomActiveColliderBehavior::CheckIfHit(const RayHit& surface) {
    if (TryToLand(surface, _hitOnPlatformChance, _hitOnGroundChance)) Hit();
}

void RandomActiveColliderBehavior::Hit() { _objCollider->SetEnabled(true); }

}  // namespace tt
