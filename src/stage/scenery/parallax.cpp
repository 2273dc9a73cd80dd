/*
 * Moves a layer by a scaled, reversed copy of the camera's movement, once ParralaxReady has
 * recorded a starting position.
 */
#include "stage/scenery/parallax.h"

namespace tt {

TT_REGISTER(Parallax)

void Parallax::Parallax_OnPlayerRegistered() {
    // By then the camera has jumped to the fighter.
    CallAfter(0.1f, "ParralaxReady", [this] { ParralaxReady(); });
}

void Parallax::ParralaxReady() {
    _previousCamPos = _cam->Position();
    _isParallaxReady = true;
}

void Parallax::OnFrame() {
    if (!_isParallaxReady) return;
    const Vec2 camera = _cam->Position();
    // A factor of 2, a camera step of 3 and a delta of 0.02 shift the layer by -0.12.
    const Vec2 shift = Vec2(_distanceX, _distanceY) * (_previousCamPos - camera) * Clamp01(Time::Delta());
    Owner()->Translate(Vec3(shift, 0));
    _previousCamPos = camera;
}

}  // namespace tt
