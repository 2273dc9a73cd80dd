/*
 * Connects a reward screen to the ads manager. Load results switch between the offer and its
 * replacement, while the reward and close events go on to the RewardedAdComplete. The button takes
 * a shorter way and calls those last two steps itself.
 */
#include "services/ads/get_ad_rewards.h"

#include "engine/ui/button.h"
#include "match/revive_system.h"
#include "services/ads/ads_manager.h"
#include "services/ads/rewarded_ad_complete.h"

namespace tt {

TT_REGISTER(GetAdRewards)
TT_REGISTER(Btn_RewardedAd)

void GetAdRewards::OnCreate() {
    // Without a manager nothing is attached, and CheckAdRewarded then finds no video.
    if (const Ref<AdsManager> ads = AdsManager::Instance()) {
        ads->OnRewardedAdLoad.Add(this, &GetAdRewards::Ads_OnRewardedAdLoad);
        ads->OnRewardedAdFailedToLoad.Add(this, [this] { SetIsAnyAd(false); });
        ads->OnRewardedAdRewarded.Add(this, &GetAdRewards::GrantReward);
        ads->OnRewardedAdClosed.Add(this, &GetAdRewards::CloseReward);
    }
    CheckAdRewarded();
    // SetIsAnyAd has just shown this object if no video is loaded; hiding it again keeps it out of
    // sight until the next such call.
    if (buttonAdFailedLoadAd) buttonAdFailedLoadAd->SetActive(false);
}

void GetAdRewards::SetIsAnyAd(bool anyAd) {
    _isAnyAd = anyAd;
    buttonAdReady->Owner()->SetActive(anyAd);
    if (buttonAdFailedLoadAd) buttonAdFailedLoadAd->SetActive(!anyAd);
    if (!anyAd && reviveSystem) reviveSystem->isReviveSystenOn = false;
}

void GetAdRewards::CheckAdRewarded() {
    const Ref<AdsManager> ads = AdsManager::Instance();
    SetIsAnyAd(ads && ads->rewardedReady);
}

void GetAdRewards::ShowRewardedAd() {
    // Granting must come before closing, since AdComplete_Revive notes the reward in the first
    // step and acts on it in the second.
    GrantReward();
    CloseReward();
}

void GetAdRewards::Ads_OnRewardedAdLoad() {
    SetIsAnyAd(true);
    buttonAdReady->OnGetAdLoaded();
}

void GetAdRewards::GrantReward() {
    if (getCompletedAdReward) getCompletedAdReward->GetReward();
}

void GetAdRewards::CloseReward() {
    if (getCompletedAdReward) getCompletedAdReward->RewardAdClosed();
}

void Btn_RewardedAd::ShowRewardedAd() {
    // Stays off until the next load event or enable, so that one press takes one reward.
    btn->interactable = false;
    getAdReward->ShowRewardedAd();
}

void Btn_RewardedAd::OnGetAdLoaded() {
    // Looked up on first use, because both OnEnable and the load event arrive here.
    if (!btn) btn = Get<Button>();
    btn->interactable = true;
    getAdReward->CheckAdRewarded();
}

}  // namespace tt
