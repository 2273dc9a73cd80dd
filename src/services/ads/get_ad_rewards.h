#pragma once

#include "engine/core.h"

namespace tt {

class Btn_RewardedAd;
class Button;
class ReviveSystem;
class RewardedAdComplete;

/// A screen's reward, offered only while a video is loaded, though granted without showing one.
class GetAdRewards : public Component {
public:
    bool isAnyAd() const { return _isAnyAd; }
    void SetIsAnyAd(bool anyAd);
    void CheckAdRewarded();
    void ShowRewardedAd();

protected:
    void OnCreate() override;

private:
    void Ads_OnRewardedAdLoad();
    void GrantReward();
    void CloseReward();

    bool _isAnyAd = false;
    Ref<RewardedAdComplete> getCompletedAdReward;
    Ref<Btn_RewardedAd> buttonAdReady;
    Ref<Object> buttonAdFailedLoadAd;
    Ref<ReviveSystem> reviveSystem;  ///< Set on the revive screen, whose offer ends when there is no video.

    TT_DESCRIBE(GetAdRewards, Component, getCompletedAdReward, buttonAdReady, buttonAdFailedLoadAd, reviveSystem)
};

/// The button that takes that reward, once.
class Btn_RewardedAd : public Component {
public:
    void ShowRewardedAd();
    void OnGetAdLoaded();

protected:
    void OnEnable() override { OnGetAdLoaded(); }

private:
    Ref<Button> btn;  ///< By default the one on this object.
    Ref<GetAdRewards> getAdReward;

    TT_DESCRIBE(Btn_RewardedAd, Component, btn, getAdReward, ShowRewardedAd)
};

}  // namespace tt
