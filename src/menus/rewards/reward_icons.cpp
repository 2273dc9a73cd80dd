/*
 * Plays the clips that announce a daily reward and settles the played entry's DNA count. When the
 * progress icon is enabled, it starts Animation after a zero delay, which rewinds the icon, sets
 * up the bar and schedules both the clip and the fill. Its PopupReward settles the count and saves
 * it, whereas the icon without a bar settles without saving.
 */
#include "menus/rewards/reward_icons.h"

#include "core/config.h"
#include "core/utils/object_utils.h"
#include "data/missions/mission_stage_info.h"
#include "data/state/runtime_data.h"
#include "engine/animation/clip_player.h"
#include "menus/rewards/ui_mission_fill_progress_controller.h"
#include "menus/selection/dominator_token.h"

namespace tt {

TT_REGISTER(RewardIcon)
TT_REGISTER(RewardProgressAnimationIcon)
TT_REGISTER(RewardAnimationIcon)

namespace {

constexpr int kAllDna = 3 * Config::REWARD_LIMIT;

/// Every save replaces the entries, so one that is to be changed has to be fetched afresh.
Shared<DailyStage> PlayedEntry() {
    const Ref<RuntimeData> runtimeData = RuntimeData::Instance();
    return runtimeData->GetCurrentDailyStage(runtimeData->MissionGenerator()->CurrentDailyMissionIndex());
}

}  // namespace

void RewardIcon::PlayAnimationOneShot(std::string_view clip) { thisAnimation->Play(clip); }

void RewardIcon::Rewind() {
    _waitingToPlay.Stop();
    PlayAnimationOneShot(resetAnimationName);
}

void RewardIcon::ScheduleAnimation() {
    if (isPlayWhenEnable) _waitingToPlay = Start(DelayUtils::Delay(delayTime, [this] { PlayAnimation(); }));
}

void RewardIcon::SettleReward() {
    if (RuntimeData::Instance()->canGetDailyMissionReward && OnGetDailyReward) OnGetDailyReward();

    // Fetched after the announcement, since a handler that saves would leave an earlier entry out
    // of date.
    const Shared<DailyStage> entry = PlayedEntry();
    if (!entry || entry->missionIndex == ActiveMissionType::WorldDominion) return;
    int& progress = entry->currentCollectedProgress;
    // At a count equal to the limit, index 3 gives exactly kAllDna and the count goes back to 0,
    // while index 4 exceeds it and the bar stays full.
    if (progress >= Config::REWARD_LIMIT && progress * entry->unlockedCostumeIndex <= kAllDna) progress = 0;
}

void RewardProgressAnimationIcon::PlayAnimationAgain(float delay) {
    Start(DelayUtils::Delay(delay, [this] { Animation(); }));
}

void RewardProgressAnimationIcon::Animation() {
    const Shared<Mission> mission = RuntimeData::Instance()->GetCurrentMission();
    const Shared<DailyStage> entry = PlayedEntry();
    if (!entry || !mission->unlockedCharacter) return;
    Rewind();
    // Has to precede PlayFillAnimation, because setting up the bar calls off a fill that is still
    // waiting.
    missionFillProgressController->Initialize(mission, entry);
    ScheduleAnimation();
    missionFillProgressController->PlayFillAnimation();
}

void RewardProgressAnimationIcon::PopupReward() {
    SettleReward();
    RuntimeData::Instance()->SaveDailyData();
}

void RewardAnimationIcon::OnEnable() {
    Rewind();
    if (isUseForStaticIcon) {
        objIcon->SetActive(DominatorToken::IsHeld());
    } else {
        ScheduleAnimation();
    }
}

}  // namespace tt
