#pragma once

#include "stage/effects/floor_seeker.h"

namespace tt {

/// A falling object that is harmless until it lands: only then does its collider come on.
class RandomActiveColliderBehavior : public FloorSeeker {
public:
    void CheckIfHit(const RayHit& surface);
    void Hit();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void Meet(const RayHit& surface) override { CheckIfHit(surface); }

private:
    Ref<Collider> _objCollider;
    float _hitOnPlatformChance = 0.5f;
    float _hitOnGroundChance = 1;

    TT_DESCRIBE(RandomActiveColliderBehavior, FloorSeeker, _objCollider, _hitOnPlatformChance, _hitOnGroundChance)
};

}  // namespace tt
