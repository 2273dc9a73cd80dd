/*
 * Fills the panel of one mission with its title, objectives, reward and play button. The
 * objectives come from the current stage data or, when the stage is made later, from the types
 * possible for the mission's mode. A free mission then gets the difficulty choice and no reward,
 * while a daily one gets a DNA or token reward and its claimed state. The widgets are reused, so
 * each path must reset what another may have left behind.
 */
#include "menus/missions/ui_mission_stage_info.h"

#include <chrono>

#include "data/missions/mission_stage_info.h"
#include "data/state/runtime_data.h"
#include "engine/ui/image.h"
#include "engine/ui/rect.h"
#include "engine/ui/text.h"
#include "menus/campaign/ui_stage_objective.h"
#include "menus/missions/dna_count.h"
#include "menus/selection/dominator_token.h"
#include "menus/widgets/difficulty_selection.h"

namespace tt {

TT_REGISTER(UI_MissionStageInfo)

namespace {

constexpr int kMediumIndex = 1;
constexpr float kHeldTokenAlpha = 0.3f;

}  // namespace

void UI_MissionStageInfo::SetMissionStageInfo(ActiveMissionType index, Ref<MissionStageInfo> info,
                                              bool isCollectedToday, bool isGeneratedLate) {
    const Mission& mission = *info->MissionOf(index);
    const bool isFree = mission.missionType == MissionType::Free;
    SetStageName(fmt::format("{} Mission", EnumName(mission.missionType)));

    if (isGeneratedLate) {
        GenerateLateObjectiveInfo(mission.modeType, *info);
    } else {
        GenerateObjectiveInfo(info->CurrentStageData());
        // Zero rows clear the possible objectives left by a mission whose stage was still to be
        // made.
        ShowRows(_uiStageMissionObjective, 0, possibleObjectivePrefab, trfPossibleObjective);
    }

    // Hidden for every mission first; only ShowDnaReward brings it back.
    dnaProgress.obj->SetActive(false);
    objPossibleObjective->SetActive(isFree);
    difficultySelection->GetCurrentMissionStageInfo(info);
    difficultySelection->Owner()->SetActive(isFree);
    if (isFree) {
        // ResetDifficulty merely stores an index, so it is handed to the widget here.
        difficultySelection->ToggleDifficulty(difficultySelection->_index);
        ToggleRewardPanel(false);
        objPlay->SetActive(true);
        rectTransformClaimed->Owner()->SetActive(true);  // It lies in the reward panel, and is hidden with it.
        return;
    }

    if (mission.dailyRewardType == DailyRewardType::Dna) {
        ShowDnaReward(mission);
    } else {
        ShowTokenReward();
    }
    CheckDailyMissionClaim(isCollectedToday);
}

void UI_MissionStageInfo::GenerateLateObjectiveInfo(ObjectiveModeType mode, const MissionStageInfo& info) {
    const auto& shapes = info.StageDatas();
    const auto shape = std::ranges::find(shapes, mode, &StageDataMission::primaryMissionType);
    // A copy, because the erase below must not alter the shared shape. If no shape has this mode,
    // at() throws on the end position.
    std::vector<ObjectiveModeType> others = shapes.at(shape - shapes.begin()).possibleMissionType;
    // The main mode has its own row, so with modes A, B and C and A as the main one, two possible
    // rows remain.
    std::erase(others, mode);

    ShowRows(uiStageObjectives, 1, objectivePrefab, objectiveListPanel);
    uiStageObjectives.front()->SetLateGeneratedObjective(mode);
    ShowRows(_uiStageMissionObjective, static_cast<int>(others.size()), possibleObjectivePrefab, trfPossibleObjective);
    for (std::size_t i = 0; i < others.size(); ++i) _uiStageMissionObjective[i]->SetPossibleObjective(others[i]);
}

void UI_MissionStageInfo::ShowDnaReward(const Mission& mission) {
    const Characters& character = *mission.unlockedCharacter;
    // After the last costume is won the index may equal the amount, so with 3 costumes an index of
    // 3 becomes 2.
    const int costume = std::min(mission.unlockedCostumeIndex, character.CostumeAmount() - 1);
    const std::string& name = character.charactersInfo.at(costume).characterData->unitName;
    ToggleRewardPanel(true, character.costumeDisplays.at(costume), fmt::format("<color=#595049>{} Dna</color>", name));

    // Progress is shown as a running total over the costumes. With a limit of 30, costume index 2
    // and a count of 12, earlier is 60 and the text reads 72 / 90.
    const int earlier = costume * mission.maxCollectedProgress;
    UpdateCurrentDnaCollected(fmt::format("<color=#958578>{}</color> / {}",
                                          earlier + DnaCount::TowardsNextCostume(mission),
                                          earlier + mission.maxCollectedProgress));
    dnaProgress.obj->SetActive(true);
    objWarn->SetActive(false);
    // The token reward may have dimmed this same image, so full opacity is restored.
    unlockedRewardImage->SetAlpha(1);
}

void UI_MissionStageInfo::ShowTokenReward() {
    const std::string name = fmt::format("<color=#{}>Dominator Aura</color>", Config::DARK_AURA_COLORSTR);
    ToggleRewardPanel(true, tokenSprite, name, "682703", kAsDrawn);
    const bool isHeld = DominatorToken::IsHeld();
    // A token already held brings up the warning and dims the picture to 0.3.
    objWarn->SetActive(isHeld);
    unlockedRewardImage->SetAlpha(isHeld ? kHeldTokenAlpha : 1);
}

void UI_MissionStageInfo::CheckDailyMissionClaim(bool isCollectedToday) {
    // The play button and the claimed mark exclude each other.
    objPlay->SetActive(!isCollectedToday);
    rectTransformClaimed->Owner()->SetActive(isCollectedToday);
}

void UI_MissionStageInfo::ResetDifficulty() { difficultySelection->_index = kMediumIndex; }

void UI_MissionStageInfo::UpdateCurrentDnaCollected(std::string_view text) { dnaProgress.textProgress->SetText(text); }

void UI_MissionStageInfo::OnTimeRemainingChange(int seconds) {
    // The remainder of a day is shown with two digits each: 3661 seconds read 01:01:01, and
    // exactly one day reads 00:00:00.
    const std::chrono::hh_mm_ss time(std::chrono::seconds(seconds) % std::chrono::days(1));
    resetDailyMissionTime->text =
        fmt::format("{:02}:{:02}:{:02}", time.hours().count(), time.minutes().count(), time.seconds().count());
}

}  // namespace tt
