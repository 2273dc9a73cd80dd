#pragma once

#include "core/game_types.h"
#include "engine/core.h"

namespace tt {

/// A layer that copies a share of the camera's movement, and so seems far away.
class ParallaxBackground : public Component {
public:
    /// After the cameras have moved, or the layer would tremble a frame behind them.
    static constexpr int kOrder = 500;

    /// Sets the vertical share, and counts the camera's next move from `middleY`.
    void ResetParallaxY(float middleY, float parallaxEffectYMultiplier);
    void OnScreenChanged(ScreenType /*screenType*/) { _calibrated = false; }

protected:
    void OnEnable() override;
    void OnStart() override;
    void OnLateFrame() override;
    void OnDisable() override;

private:
    Vec2 _parallaxEffectMultiplier;  ///< 1 rides with the camera, 0 stands in the world.
    Ref<Object> _cameraTransform;
    float _offsetY = 0;  ///< Unless 0, its height above the camera at the start and after a change of layout.

    Vec2 _lastCameraPosition;
    bool _calibrated = true;

    TT_DESCRIBE(ParallaxBackground, Component, _parallaxEffectMultiplier, _cameraTransform, _offsetY)
};

}  // namespace tt
