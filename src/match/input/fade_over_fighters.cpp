/*
 * Moves a canvas group's alpha step by step between its starting value and a faded one, according
 * to whether either fighter's screen position lies in a rectangle. The starting alpha is read once
 * on creation, and every frame then writes the alpha anew.
 */
#include "match/input/fade_over_fighters.h"

#include "engine/render/camera.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/pointer.h"
#include "engine/ui/rect.h"
#include "match/camera/camera_behavior.h"
#include "match/camera/multiple_camera.h"
#include "match/game_manager.h"

namespace tt {

TT_REGISTER(FadeOverFighters)

void FadeOverFighters::OnCreate() {
    _group = Get<CanvasGroup>();
    _fullAlpha = _group->alpha;
}

void FadeOverFighters::OnFrame() {
    const GameManager& match = *GameManager::Instance();
    const bool isInTheWay = Covers(match.firstPlayer, 0) || Covers(match.secondPlayer, 1);
    // With 0.25 s to fade and a frame of 0.05 s the step is 0.2, so a full fade takes five frames.
    const float step = Time::UnscaledDelta() / _fadeSeconds;
    _fade = Clamp01(isInTheWay ? _fade + step : _fade - step);
    _group->alpha = Lerp(_fullAlpha, _fadedAlpha, _fade);
}

bool FadeOverFighters::Covers(Ref<Object> fighter, int player) const {
    if (!fighter) return false;
    const Ref<Camera> camera = MultipleCamera::Instance()->GetCameraByPlayer(player)->CamUsed();
    return camera && AreaOf(*_area).Contains(Ui::ScreenToLocal(*_area, camera->WorldToScreen(fighter->Position())));
}

void FadeOverFighters::Check(Problems& problems) const {
    problems.Require(_area && Get<CanvasGroup>(), "needs an area, and a CanvasGroup beside it");
    problems.Require(_fadeSeconds > 0, "fadeSeconds must be above 0");
}

}  // namespace tt
