/*
 * Moves a layer by a share of each camera movement since the last recorded position. Clearing
 * _calibrated, shortly after enabling and on each change of screen type, makes the next late frame
 * reset the layer's height to the camera's plus a nonzero _offsetY.
 */
#include "stage/scenery/parallax_background.h"

#include "data/state/runtime_data.h"

namespace tt {

TT_REGISTER(ParallaxBackground)

void ParallaxBackground::OnEnable() {
    if (const Ref<RuntimeData> runtime = RuntimeData::Instance()) {
        runtime->OnScreenTypeChanged.Add(this, &ParallaxBackground::OnScreenChanged);
    }
    constexpr float kCameraSettleTime = 0.35f;
    CallAfter(kCameraSettleTime, [this] { _calibrated = false; });
}

void ParallaxBackground::OnDisable() {
    if (const Ref<RuntimeData> runtime = RuntimeData::Instance()) runtime->OnScreenTypeChanged.RemoveAllOf(this);
}

void ParallaxBackground::OnStart() {
    // Otherwise the first late frame would count the camera's distance from the origin as
    // movement.
    if (_cameraTransform) _lastCameraPosition = _cameraTransform->Position();
}

void ParallaxBackground::OnLateFrame() {
    if (!_cameraTransform) return;
    const Vec2 camera = _cameraTransform->Position();
    Vec2 position = Vec2(Position()) + (camera - _lastCameraPosition) * _parallaxEffectMultiplier;
    if (!_calibrated && _offsetY != 0) {
        // Replaces the accumulated height: a camera at 5 with an offset of 2 puts the layer at 7.
        position.y = camera.y + _offsetY;
        _calibrated = true;
    }
    Owner()->SetPosition(position);
    _lastCameraPosition = camera;
}

void ParallaxBackground::ResetParallaxY(float middleY, float parallaxEffectYMultiplier) {
    _parallaxEffectMultiplier.y = parallaxEffectYMultiplier;
    if (_cameraTransform) _lastCameraPosition = {_cameraTransform->Position().x, middleY};
}

}  // namespace tt
