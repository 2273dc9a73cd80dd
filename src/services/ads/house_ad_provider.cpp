/*
 * Answers the provider's calls with three routines, each of which waits a frame before it raises
 * an event, so the caller has returned by then. Loading merely sets a flag, which showing uses up.
 */
#include "services/ads/house_ad_provider.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace tt {

TT_REGISTER(HouseAdProvider)

void HouseAdProvider::Initialize(std::string_view /*key*/) { Start(Boot()); }

void HouseAdProvider::LoadRewardedAd(std::string_view /*adUnit*/) { Start(Load()); }

bool HouseAdProvider::IsRewardedAdReady(std::string_view /*adUnit*/) const { return _isLoaded; }

void HouseAdProvider::ShowRewardedAd(std::string_view /*adUnit*/) {
    // The flag is cleared at once, so a second call in the same frame starts no second card.
    if (std::exchange(_isLoaded, false)) Start(Show());
}

Routine HouseAdProvider::Boot() {
    co_await NextFrame();
    OnInitialized.Raise();
}

Routine HouseAdProvider::Load() {
    co_await NextFrame();
    _isLoaded = true;
    OnLoaded.Raise();
}

Routine HouseAdProvider::Show() {
    co_await NextFrame();
    _isSkipped = false;
    _card->SetActive(true);
    OnDisplayed.Raise();
    // With a duration of 5 and 1.2 seconds shown, the text says 4 and the bar stands at 0.24.
    for (float shown = 0; shown < _duration && !_isSkipped; shown += Time::UnscaledDelta()) {
        _countdown->text = fmt::format("Reward in {}", CeilToInt(_duration - shown));
        _progress->fillAmount = shown / _duration;
        co_await NextFrame();
    }
    // The reward goes out before OnHidden, because a listener may act on it only at the close.
    if (!_isSkipped) OnRewardReceived.Raise();
    _card->SetActive(false);
    OnHidden.Raise();
}

}  // namespace tt
