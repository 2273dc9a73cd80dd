#pragma once

#include "engine/core.h"
#include "engine/physics/physics.h"

#include <optional>

namespace tt {

class CharacterMainController;
class SpecialPlatformDetector;

/// What a fighter's feet rest on.
BOOST_DEFINE_ENUM_CLASS(StepOnSumthing, None, Ground, Unit)

/// Senses the ground under a fighter and the walls beside it, and frees a fighter that is stuck in the ground.
class GroundChecker : public Component {
public:
    StepOnSumthing standOn = StepOnSumthing::None;
    bool isPlatform = false;
    bool isSlop = false;
    RayHit detectedSlopHit;
    bool isOnWall = false;
    Ref<Object> shadow;  ///< Shown while standing. Dust appears where it is.

    /// Refreshes `standOn` and the flags beside it; true when the fighter stands on anything.
    bool GroundDetector();
    bool OnWallDetector() const;
    static bool IsInLayerMask(Ref<Object> obj, LayerMask mask) { return mask.Contains(obj->GetLayer()); }
    /// Pulls the ground box up into the fighter for a moment.
    Routine GetBackGroundDetector();

    Vec2 ScaledGroundDetectorSize() const;
    Vec2 ScaledGroundDetectorOffset() const;

protected:
    void OnCreate() override;
    void OnStep() override;

private:
    /// Empty when the collider decides nothing.
    std::optional<StepOnSumthing> Examine(Ref<Collider> collider);
    void StandOnTerrain(Ref<Collider> terrain);
    bool IsUnitUnderfoot(Ref<Collider> unit) const;
    bool IsUnusable(Ref<Collider> collider) const;
    Vec2 GroundBoxCenter() const { return Vec2(Position()) + ScaledGroundDetectorOffset(); }
    void LiftOutOf(Ref<Collider> obstacle);

    Ref<CharacterMainController> mainControl;
    Ref<SpecialPlatformDetector> specialPlatformDetector;  ///< Optional.
    LayerMask layerGroundDetect;
    LayerMask unitLayers;
    Vec2 groundDetectorSize{1, 0.2f};
    Vec2 groundDetectorOffset;
    Vec2 onWallSizeDetector{1, 1};
    LayerMask onWallLayerMask;

    LayerMask allGroundLayer;
    float stuckOnGroundRaycastLength = 1;
    float stuckOnGroundDuration = 2;
    float stuckOnGroundJumpLength = 3;
    float stuckOnGroundTimer = 0;

    struct {
        Layer ground;
        Layer platform;
        Layer item;
        Layer wall;
    } layers;

    TT_DESCRIBE(GroundChecker, Component, shadow, mainControl, specialPlatformDetector, layerGroundDetect, unitLayers,
                groundDetectorSize, groundDetectorOffset, onWallSizeDetector, onWallLayerMask, allGroundLayer,
                stuckOnGroundRaycastLength, stuckOnGroundDuration, stuckOnGroundJumpLength)
};

}  // namespace tt
