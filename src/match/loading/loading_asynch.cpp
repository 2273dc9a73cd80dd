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
        fillLoad->fillAmount = Clamp01(load->progress / kProgressOfFullBar);
        txtProgress->text = fmt::format("Loading... {}%", RoundToInt(fillLoad->fillAmount * 100));
        co_await NextFrame();
    }
}

Routine LoadingAsynch::FadeLoadingScreen() {
    transition->SetActive(true);
    co_await NextFrame();
}

}  // namespace tt
