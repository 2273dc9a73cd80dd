#pragma once

#include "stage/effects/floor_seeker.h"

namespace tt {

class Action;
class ObjectVisual;
class UnscaleTimeTransformMovement;

/// A drop that may burst into a puddle where it meets a platform or the ground.
class RaindropBehaviour : public FloorSeeker {
public:
    void CheckIfPop(const RayHit& surface);
    void Pop(Vec2 position);

protected:
    void OnEnable() override;
    void Meet(const RayHit& surface) override { CheckIfPop(surface); }

private:
    Ref<ObjectVisual> _raindropVisual;
    Ref<Action> _generatePuddleAction;  ///< Optional.
    Ref<Object> _puddleSpawnPos;
    float _popOnPlatformChance = 0.5f;
    float _popOnGroundChance = 1;
    Ref<UnscaleTimeTransformMovement> _raindropMovement;

    TT_DESCRIBE(RaindropBehaviour, FloorSeeker, _raindropVisual, _generatePuddleAction, _puddleSpawnPos,
                _popOnPlatformChance, _popOnGroundChance, _raindropMovement)
};

}  // namespace tt
