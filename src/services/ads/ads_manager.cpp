/*
 * Takes the ad provider through start, load, show and reload, and passes its answers on as the
 * manager's own events. The remaining handlers are attached once the provider has started, and the
 * first load follows. A hidden video or a failed display leads straight to the next load, a failed
 * load to a retry after a growing wait.
 */
#include "services/ads/ads_manager.h"

#include "services/ads/ad_provider.h"

namespace tt {
namespace {

/// The wait after a failed load doubles this many times, to 64 seconds.
constexpr int kMostDoublings = 6;

}  // namespace

TT_REGISTER(AdIds)
TT_REGISTER(AdsManager)

void AdsManager::Initialize() {
    // Attached before the provider is started, so that its answer finds a listener.
    _provider->OnInitialized.Add(this, &AdsManager::Provider_OnInitialized);
    _provider->Initialize(id->SDKKey);
}

void AdsManager::Provider_OnInitialized() {
    _provider->OnLoaded.Add(this, &AdsManager::Provider_OnLoaded);
    _provider->OnFailedToLoad.Add(this, &AdsManager::Provider_OnFailedToLoad);
    _provider->OnFailedToDisplay.Add(this, &AdsManager::LoadRewardedAd);
    _provider->OnHidden.Add(this, &AdsManager::Provider_OnHidden);
    _provider->OnRewardReceived.Add(this, [this] { OnRewardedAdRewarded.Raise(); });
    LoadRewardedAd();
    adReady = true;
}

void AdsManager::LoadRewardedAd() {
    if (!turnOnAd) return;
    rewardedReady = false;
    _provider->LoadRewardedAd(id->rewardedAdUnitId);
}

void AdsManager::ShowVideo() {
    if (_provider->IsRewardedAdReady(id->rewardedAdUnitId)) _provider->ShowRewardedAd(id->rewardedAdUnitId);
}

void AdsManager::Provider_OnLoaded() {
    retryAttempt = 0;
    // Set before the event is raised, because GetAdRewards reads it again while handling that
    // event.
    rewardedReady = true;
    OnRewardedAdLoad.Raise();
}

void AdsManager::Provider_OnFailedToLoad() {
    OnRewardedAdFailedToLoad.Raise();
    retryAttempt = std::min(retryAttempt + 1, kMostDoublings);
    // The count has already gone up, so the first failure waits 1 << 1 = 2 seconds, the second 4,
    // and the sixth and later ones 64.
    CallAfter(static_cast<float>(1 << retryAttempt), "LoadRewardedAd", [this] { LoadRewardedAd(); });
}

void AdsManager::Provider_OnHidden() {
    OnRewardedAdClosed.Raise();
    LoadRewardedAd();
}

}  // namespace tt
