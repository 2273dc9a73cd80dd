/*
 * Declares the reward interface and its cash and revive forms. GetAdRewards calls GetReward when
 * the reward is earned and RewardAdClosed afterwards.
 */
#pragma once

#include "engine/core.h"

#include <vector>

namespace tt {

/// Carries out the reward of a GetAdRewards screen.
class RewardedAdComplete : public Component {
public:
    virtual void GetReward() = 0;
    // Empty by default, for rewards such as cash that are finished in GetReward.
    virtual void RewardAdClosed() {}

    TT_DESCRIBE(RewardedAdComplete, Component)
};

class AdComplete_Cash : public RewardedAdComplete {
public:
    void GetReward() override;

private:
    int moneyReward = 0;
    Ref<Object> objectShowAfterGetReward;
    std::vector<Ref<Object>> objectHideAfterGetReward;

    TT_DESCRIBE(AdComplete_Cash, RewardedAdComplete, moneyReward, objectShowAfterGetReward, objectHideAfterGetReward)
};

class AdComplete_Revive : public RewardedAdComplete {
public:
    void GetReward() override;
    void RewardAdClosed() override;

private:
    // Carries the reward from GetReward to RewardAdClosed, which resets it.
    bool isRevive = false;

    TT_DESCRIBE(AdComplete_Revive, RewardedAdComplete)
};

}  // namespace tt
