#pragma once

#include "core/targeting/wiring.h"
#include "engine/physics/physics.h"
#include "skills/actions/action.h"
#include "skills/actions/queries/query_options.h"
#include "stage/platforms/special_platform.h"

#include <string>
#include <vector>

namespace tt {

/// Finds what lies along a ray: by default, the ground below its own object.
class Action_Raycast : public Action, public IUseTargetLayer {
public:
    void Execute() override;

    /// Of the last cast, nearest first.
    const std::vector<RayHit>& HittedTargets() const { return _hittedTargets; }
    LayerMask TargetLayer() const override { return _targetLayer; }
    void SetTargetLayer(LayerMask layers) override { _targetLayer = layers; }
    void Check(Problems& problems) const override;

protected:
    void OnCreate() override;

private:
    LayerMask _targetLayer;
    LayerMask _additionalTargetLayer = LayerMask::Of({"Ground"});
    LayerMaskOption _layerMaskOption = LayerMaskOption::AdditionalTargetLayer;
    Ref<Object> _raycastSource;
    Vec2 _raycastDirection{0, -1};  ///< In world space: it does not turn with the fighter.
    float _raycastDistance = 30;
    std::vector<std::string> _ignoredTags;
    std::vector<RayHit> _hittedTargets;

    TT_DESCRIBE(Action_Raycast, Action, _additionalTargetLayer, _layerMaskOption, _raycastSource, _raycastDirection,
                _raycastDistance, _ignoredTags)
};

/// Puts an object where the ray first meets something.
class Action_Raycast_MoveToPos : public Action_Raycast {
public:
    void Execute() override;
    void Check(Problems& problems) const override;

protected:
    virtual bool CanLandOn(const RayHit& /*hit*/) const { return true; }

private:
    Ref<Object> _movedObject;
    bool _disableWhenNoTarget = false;  ///< Generators skip a position that is switched off.
    Ref<Object> _defaultPoint;          ///< For a ray that meets nothing. Default: this object.

    TT_DESCRIBE(Action_Raycast_MoveToPos, Action_Raycast, _movedObject, _disableWhenNoTarget, _defaultPoint)
};

/// Puts an object where the ray first meets the stage's ground.
class Action_Raycast_MoveToGround : public Action_Raycast_MoveToPos {
protected:
    bool CanLandOn(const RayHit& hit) const override;

private:
    std::vector<SpecialPlatformType> _ignoredSpecialPlatform;

    TT_DESCRIBE(Action_Raycast_MoveToGround, Action_Raycast_MoveToPos, _ignoredSpecialPlatform)
};

}  // namespace tt
