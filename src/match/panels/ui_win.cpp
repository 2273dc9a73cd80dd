/*
 * Pays out and fills the panel shown after a win. One OpenPanel overload serves campaign stages
 * and duels, the other missions; both switch the mode-specific objects off and then show those
 * that match. The ads button adds a second path: OpenAds hooks two ad events, and whichever comes
 * first unhooks both, with GetReward also paying the extra step.
 */
#include "match/panels/ui_win.h"

#include "data/definitions/stage_data.h"
#include "data/definitions/stage_info.h"
#include "data/missions/mission_stage_info.h"
#include "data/state/runtime_data.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "match/panels/ui_announce_reward_daily_mission.h"
#include "match/show_all.h"
#include "menus/missions/btn_ads_updater.h"
#include "menus/rewards/reward_icons.h"
#include "services/ads/ads_manager.h"

namespace tt {
namespace {

constexpr float kProgressReplayDelay = 0.4f;

void PayMission(RuntimeData& runtime, MissionType type) {
    const StageData& stage = *runtime.CurrentStageData();
    const bool isDaily = type == MissionType::Daily;
    // The token or DNA goes to a daily mission whose stage offers one. With the aura in use, the
    // remaining cases just update the aura.
    if (isDaily && (stage.canGetDominatorToken || stage.canGetDNA)) {
        runtime.GetDnaOrTokenReward(true, 1, runtime.IsUseDominatorAura());
    } else if (runtime.IsUseDominatorAura()) {
        runtime.UpdateDominatorAura(true);
    }
    // A mission that is not daily, played without the aura, took neither branch above.
    if (isDaily || runtime.IsUseDominatorAura()) runtime.SaveDailyData();
}

}  // namespace

TT_REGISTER(UI_Win)

void UI_Win::OnCreate() {
    EndPanel::OnCreate();
    Connect(btnLargeNext, nextCallback);
    Connect(btnLargeRestart, restartCallback);
}

void UI_Win::OnStart() { uiAnnounceRewardDailyMission->AdsUpdater()->BtnAds()->onClick.Add(this, &UI_Win::OpenAds); }

// This is the parent of the button's object, so switching it also affects whatever else sits under
// that parent.
Ref<Object> UI_Win::ObjBtnLargeNext() const { return btnLargeNext->Owner()->Parent(); }

Ref<Object> UI_Win::ObjBtnLargeRestart() const { return btnLargeRestart->Owner()->Parent(); }

void UI_Win::AddListener(Callback next, Callback restart, Callback characterSelection, Callback home) {
    // An empty callback leaves the earlier one in place.
    if (next) nextCallback = std::move(next);
    EndPanel::AddListener(std::move(restart), std::move(characterSelection), std::move(home));
}

void UI_Win::RemoveListerner(Callback next, Callback restart, Callback characterSelection, Callback home) {
    // The argument is not compared with the stored callback: passing any non-empty one clears it.
    if (next) nextCallback = {};
    RemoveListener(std::move(restart), std::move(characterSelection), std::move(home));
}

void UI_Win::RemoveAllListener() {
    nextCallback = {};
    EndPanel::RemoveAllListener();
}

void UI_Win::OpenPanel(Ref<StageInfo> stageInfo, Ref<RuntimeData> runtimeData) {
    // ShowModeObjects only switches objects on, so leftovers of an earlier opening must go first.
    DeActiveAllUI();
    if (runtimeData->IsUseDominatorAura()) runtimeData->UpdateDominatorAura(true);

    const StageData& stage = *runtimeData->CurrentStageData();
    if (stage.gameMode == GameMode::Mission) {
        ReportWrongMode();
    } else {
        const bool isCampaign = stage.gameMode == GameMode::Campaign;
        if (isCampaign && stage.canGetDominatorToken) runtimeData->GetTokenReward(runtimeData->IsUseDominatorAura());
        // The stage index counts from zero: index 4 reads "STAGE 5".
        SetTitle(isCampaign ? fmt::format("STAGE {}", stageInfo->stageIndex + 1) : "DUEL");
        ShowModeObjects(stage.gameMode);
    }
    runtimeData->SaveData();
    runtimeData->SaveDailyData();
    Open();
}

void UI_Win::OpenPanel(Ref<MissionStageInfo> missionStageInfo, Ref<RuntimeData> runtimeData) {
    if (runtimeData->CurrentStageData()->gameMode == GameMode::Mission) {
        const MissionType type = missionStageInfo->CurrentMission()->missionType;
        // Saving is left to PayMission here, unlike in the stage overload.
        PayMission(*runtimeData, type);
        SetMissionTitle(*missionStageInfo);
        // A type without a banner makes at() throw, so the list needs an entry for each mission
        // type in use.
        iconBanner->sprite = spritesBanner.at(static_cast<int>(type));
        DeActiveAllUI();
        ShowModeObjects(GameMode::Mission, type);
    } else {
        ReportWrongMode();
    }
    uiAnnounceRewardDailyMission->UpdateAnnounceReward(*missionStageInfo->CurrentMission());
    Open();
}

void UI_Win::DeActiveAllUI() {
    for (const ModeGroup& group : objsMid) {
        for (const ModeObjects& entry : group.objsMode) ShowAll(entry.objs, false);
    }
}

void UI_Win::ShowModeObjects(GameMode mode, std::optional<MissionType> missionType) {
    for (const ModeGroup& group : objsMid) {
        const auto entry = std::ranges::find_if(group.objsMode, [&](const ModeObjects& candidate) {
            // The mission type is compared only when the caller gives one. A campaign entry
            // therefore matches although its missionType still holds the default, Daily.
            return candidate.onGameMode == mode && (!missionType || candidate.missionType == missionType);
        });
        if (entry != group.objsMode.end()) ShowAll(entry->objs, true);
    }
}

void UI_Win::OpenAds() {
    // Dropping old hooks first keeps a second press from paying twice for one video.
    StopWaitingForReward();
    AdsManager& ads = *AdsManager::Instance();
    // Hooked before the video starts, so an event raised straight away is not missed.
    ads.OnRewardedAdRewarded.Add(this, &UI_Win::GetReward);
    ads.OnRewardedAdClosed.Add(this, &UI_Win::StopWaitingForReward);
    ads.ShowVideo();
    uiAnnounceRewardDailyMission->ObjAdsUpdater()->SetActive(false);
}

void UI_Win::GetReward() {
    // Unhooked before paying, so a repeated reward event adds nothing.
    StopWaitingForReward();
    RuntimeData& runtime = *RuntimeData::Instance();
    runtime.SetAdsReward(runtime.currentMissionStageInfo->CurrentActiveMissionType(), 1);
    winRewardProgressAnimationIcon->PlayAnimationAgain(kProgressReplayDelay);
}

void UI_Win::StopWaitingForReward() {
    AdsManager& ads = *AdsManager::Instance();
    ads.OnRewardedAdRewarded.RemoveAllOf(this);
    ads.OnRewardedAdClosed.RemoveAllOf(this);
}

}  // namespace tt
