/*
 * Fills in the reward part for a daily mission. The reward type goes to the ad button and also
 * selects which group of objects is shown; the offer is then hidden if today's progress leaves no
 * use for a bonus.
 */
#include "match/panels/ui_announce_reward_daily_mission.h"

#include "core/config.h"
#include "data/missions/mission_stage_info.h"
#include "data/state/runtime_data.h"
#include "match/show_all.h"
#include "menus/missions/btn_ads_updater.h"
#include "menus/widgets/btn_irregular_updater.h"

namespace tt {
namespace {

constexpr int kLastCostume = 2;
constexpr int kMostDnaWithOffer = 13;

// Past costume 2 this is true, and at exactly 2 it is false. Below 2, each costume index adds
// REWARD_LIMIT to the progress: at costume 0, a progress of 13 keeps the offer and 14 drops it.
bool IsBonusUseless(int progress, int costume) {
    return costume > kLastCostume ||
           (costume < kLastCostume && progress + costume * Config::REWARD_LIMIT > kMostDnaWithOffer);
}

}  // namespace

TT_REGISTER(UI_AnnounceRewardDailyMission)

void UI_AnnounceRewardDailyMission::UpdateAnnounceReward(const Mission& currentMission) {
    _adsUpdater->SetAdsType(currentMission.dailyRewardType);
    for (int type = 0; type < std::ssize(_objectsByReward); ++type) {
        // The outer index is compared with the enum's numeric value, so the groups must follow its
        // order.
        ShowAll(_objectsByReward[type], type == static_cast<int>(currentMission.dailyRewardType));
    }
    if (_visualUpdater) _visualUpdater->UpdateVisual(currentMission.icon);

    RuntimeData& runtime = *RuntimeData::Instance();
    const auto daily = runtime.GetCurrentDailyStage(runtime.currentMissionStageInfo->CurrentDailyMissionIndex());
    if (daily && IsBonusUseless(daily->currentCollectedProgress, daily->unlockedCostumeIndex)) {
        _objAdsUpdater->SetActive(false);
    }
}

}  // namespace tt
