/*
 * Fades a wall by moving a timer between 0 and the duration and using their ratio as alpha. The
 * sign of `_deltaTime` carries the direction from BeginFade to OnFrame.
 */
#include "stage/boundaries/boundary_wall.h"

#include "engine/render/sprite_renderer.h"

namespace tt {

TT_REGISTER(BoundaryWall)

void BoundaryWall::OnEnable() {
    if (_wallSpriteParent) _wallSprites = _wallSpriteParent->GetAllInChildren<SpriteRenderer>();
    SetWallSpriteAlpha(_isInitiallyOpen ? 1 : 0);
}

void BoundaryWall::OnStart() {
    if (_isStartSimulated) _isInitiallyOpen ? OpenWall() : CloseWall();
}

void BoundaryWall::BeginFade(bool isOpening) {
    // In a frozen frame there is no frame time to go by, and a step of 0 would never end the fade.
    const float step = Time::Delta() > 0 ? Time::Delta() : Time::kStep;
    _transitionTimer = isOpening ? _transitionDuration : 0;
    _deltaTime = isOpening ? -step : step;
    _isOnTrasition = true;
    SetWallSpriteAlpha(isOpening ? 1 : 0);
}

void BoundaryWall::OnFrame() {
    if (!_isOnTrasition) return;
    const bool isOpening = _deltaTime < 0;
    // Decided before the alpha is set, so the last frame writes exactly 0 or 1. Opening with a
    // duration of 1 and a step of 0.3 shows 1, 0.7, 0.4 and 0.1; the timer is then below 0, and
    // alpha becomes 0.
    _isOnTrasition = isOpening ? _transitionTimer > 0 : _transitionTimer < _transitionDuration;
    SetWallSpriteAlpha(_isOnTrasition ? _transitionTimer / _transitionDuration : isOpening ? 0 : 1);
    _transitionTimer += _deltaTime;
}

void BoundaryWall::SetWallSpriteAlpha(float alpha) {
    for (const Ref<SpriteRenderer>& sprite : _wallSprites) sprite->SetAlpha(alpha);
}

}  // namespace tt
