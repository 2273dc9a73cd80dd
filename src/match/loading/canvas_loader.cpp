#include "match/loading/canvas_loader.h"

#include "engine/ui/canvas_group.h"
#include "match/loading/canvas_transition.h"
#include "match/real_time_fade.h"

namespace tt {
namespace {

constexpr float kFadeSeconds = 1;

void ShowLoadingIcon(bool shown) {
    if (const Ref<CanvasTransition> transition = CanvasTransition::Instance()) transition->SpawnMiniLoadingIcon(shown);
}

}  // namespace

TT_REGISTER(CanvasLoader)

void CanvasLoader::OnStart() {
    Scenes::OnLoaded().Add(this, [this] {
        // An additive load must not lift the curtain that is coming down for another scene.
        if (_fadingIn.IsRunning()) return;
        _fadingOut.Stop();
        _fadingOut = Start(FadeOut());
    });
}

void CanvasLoader::MoveScene(std::string_view name) {
    _fadingOut.Stop();
    _fadingIn.Stop();
    _fadingIn = Start(FadeInAndLoad(std::string(name)));
}

Routine CanvasLoader::FadeInAndLoad(std::string name) {
    canvasGroup->Owner()->SetActive(true);
    for (const Ref<Object>& part : whileCovering) part->SetActive(true);
    ShowLoadingIcon(true);
    canvasGroup->alpha = 0;
    co_await FadeInRealTime(canvasGroup, 1, kFadeSeconds);
    Scenes::Load(name);
}

void CanvasLoader::LiftNow() {
    if (_fadingIn.IsRunning()) return;
    _fadingOut.Stop();
    ShowLoadingIcon(false);
    canvasGroup->alpha = 0;
    canvasGroup->Owner()->SetActive(false);
}

Routine CanvasLoader::FadeOut() {
    // The new scene plays from its first frame: the lifting curtain is a plain veil over it.
    for (const Ref<Object>& part : whileCovering) part->SetActive(false);
    ShowLoadingIcon(true);
    canvasGroup->alpha = 1;
    co_await FadeInRealTime(canvasGroup, 0, kFadeSeconds);
    ShowLoadingIcon(false);
    canvasGroup->Owner()->SetActive(false);
}

}  // namespace tt
