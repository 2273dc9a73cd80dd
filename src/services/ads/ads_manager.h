#pragma once

#include "core/singleton.h"

#include <string>

namespace tt {

class AdProvider;

class AdIds : public Asset {
public:
    std::string SDKKey;
    std::string rewardedAdUnitId = "test-rewarded";

    TT_DESCRIBE(AdIds, Asset, SDKKey, rewardedAdUnitId)
};

using AdsEvent = Event<>;

/// Keeps one rewarded video loaded for the whole run, and shows it on request.
class AdsManager : public AppSingleton<AdsManager> {
public:
    bool adReady = false;        ///< The provider has started.
    bool rewardedReady = false;  ///< A video is loaded.

    AdsEvent OnRewardedAdFailedToLoad;
    AdsEvent OnRewardedAdLoad;
    AdsEvent OnRewardedAdRewarded;
    AdsEvent OnRewardedAdClosed;

    /// Does nothing while no video is ready.
    void ShowVideo();

protected:
    void Initialize() override;

private:
    void Provider_OnInitialized();
    void Provider_OnLoaded();
    void Provider_OnFailedToLoad();
    void Provider_OnHidden();
    void LoadRewardedAd();

    bool turnOnAd = true;
    Ref<AdIds> id;
    Ref<AdProvider> _provider;
    int retryAttempt = 0;

    TT_DESCRIBE(AdsManager, Component, turnOnAd, id, _provider)
};

}  // namespace tt
