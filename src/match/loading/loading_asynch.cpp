/*
 * Waits briefly, starts loading the menu in the background and redraws the bar in each frame until
 * the load is done.
 */
#include "match/loading/loading_asynch.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace tt {
namespace {

constexpr float kStartDelay = 0.3f;
constexpr float kProgressOfFullBar = 0.91f;

}  // namespace

TT_REGISTER(LoadingAsynch)

Routine LoadingAsynch::LoadMenu() {
    co_await Seconds(kStartDelay);
    const Shared<SceneLoad> load = Scenes::LoadInBackground("Menu");
    while (!load->isDone) {
        ShowProgress(load->progress);
        co_await NextFrame();
    }
}

void LoadingAsynch::ShowProgress(float progress) {
    // A progress of 0.455 fills half the bar and reads 50%; from 0.91 upwards it stays at 100%.
    fillLoad->fillAmount = Clamp01(Clamp01(progress) / kProgressOfFullBar);
    txtProgress->text = fmt::format("Loading... {}%", RoundToInt(fillLoad->fillAmount * 100));
}

Routine LoadingAsynch::FadeLoadingScreen() {
    transition->SetActive(true);
    co_await NextFrame();
}

}  // namespace tt
