/*
 * Builds the stage buttons once, refreshes them whenever the menu is enabled, and leads a click
 * through loading to the info panel and on to the match. SelectStage makes the stage current in
 * RuntimeData and starts a routine that polls until loading is over. PlayCampaign reads that
 * current stage back, so a stage has to be chosen and loaded before it runs.
 */
#include "menus/campaign/ui_campaign_stage_select_controller.h"

#include "characters/units/unit_base.h"
#include "data/state/character_selection.h"
#include "data/state/progress_utils.h"
#include "data/state/runtime_data.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "menus/campaign/btn_stage_selection.h"
#include "menus/campaign/ui_stage_info.h"
#include "menus/solo_match.h"
#include "services/audio/bgm_manager.h"

namespace tt {

TT_REGISTER(UI_CampaignStageSelectController)

namespace {

constexpr float kLoadPollSeconds = 0.1f;

// Looks only at the first unit of the first section; a boss further down the list or in a later
// section does not count.
bool OpensWithBoss(const StageData& stage) {
    if (stage.sections.empty() || stage.sections.front()->unitToDefeat.empty()) return false;
    const Ref<UnitBase> unit = stage.sections.front()->unitToDefeat.front()->Get<UnitBase>();
    return unit && unit->type == UnitType::Boss;
}

}  // namespace

void UI_CampaignStageSelectController::OnCreate() {
    const StageList& stages = RuntimeData::Instance()->StagesOf(campaignType);
    const int room = maxButtonEachRow * static_cast<int>(stageRows.size());
    // Rows fill in order: with 5 buttons to a row and 3 rows there is room for 15, and index 7
    // lands in row 7 / 5 = 1. Stages beyond the room get no button.
    for (int i = 0; i < std::min<int>(room, std::ssize(stages)); ++i)
        AddButton(stages[i], stageRows[i / maxButtonEachRow]);
}

void UI_CampaignStageSelectController::OnEnable() {
    const Ref<RuntimeData> runtimeData = RuntimeData::Instance();
    for (const Ref<Btn_StageSelection> button : stageButtons) button->UpdateStageInfo();
    runtimeData->SetLastestCampaignType(campaignType);
    CharacterSelection::Instance()->CheckingCharacterUnlock(runtimeData->LatestBranchSelect(), campaignType,
                                                            DinoSide::Neutral, false);
    txtHeader->text =
        fmt::format("Progress  <color=#8DC73F>{}%</color>", ProgressUtils::CalculateProgress(campaignType));
}

void UI_CampaignStageSelectController::AddButton(Ref<StageInfo> stageInfo, Ref<Object> row) {
    const Ref<Btn_StageSelection> button = Instantiate(stageButtonPrefab, row)->Get<Btn_StageSelection>();
    if (!button) return;
    button->SetStageInfo(stageInfo);
    button->StageButton()->onClick.Add(this, [this, stageInfo] { SelectStage(stageInfo); });
    stageButtons.push_back(button);
}

void UI_CampaignStageSelectController::SelectStage(Ref<StageInfo> stageInfo) {
    const Ref<RuntimeData> runtimeData = RuntimeData::Instance();
    // The running routine is tested as well as the load, because up to one poll interval can pass
    // between the end of loading and the panel opening.
    if (!stageInfo->status->isUnlocked || runtimeData->IsStageLoading() || _opening.IsRunning()) return;
    runtimeData->SetStage(stageInfo);
    _opening = Start(OpenWhenLoaded(stageInfo));
}

Routine UI_CampaignStageSelectController::OpenWhenLoaded(Ref<StageInfo> stageInfo) {
    // Waits before the first test, so even a stage that is loaded at once opens one interval
    // later, about 0.1 s.
    do {
        co_await Seconds(kLoadPollSeconds);
    } while (RuntimeData::Instance()->IsStageLoading());
    // Loading can end without a stage; the panel is then not opened.
    if (stageInfo->stage) OpenStageInfo(stageInfo);
}

void UI_CampaignStageSelectController::OpenStageInfo(Ref<StageInfo> stageInfo) {
    stageInfoUi->Owner()->SetActive(true);
    stageInfoUi->SetStageInfo(stageInfo);
}

void UI_CampaignStageSelectController::PlayCampaign() {
    const Ref<RuntimeData> runtimeData = RuntimeData::Instance();
    const StageData& stage = *runtimeData->currentStageInfo->stage;
    // A refused start leaves the tutorial flag and the music untouched.
    if (!SoloMatch::StartWithPick(stage)) return onFighterLocked.Raise();
    if (!runtimeData->IsTutorialDone()) runtimeData->SetIsPlayingTutorial(stage.playTutorial);
    ChooseMusic();
}

void UI_CampaignStageSelectController::ChooseMusic() {
    const Ref<BGMManager> music = BGMManager::Instance();
    // The order matters: without a music manager the flag stays unset, so a later call can still
    // choose. Otherwise only the first call of this controller gets through.
    if (!music || std::exchange(hasSetBGMVersus, true)) return;
    music->SetIsVersus(OpensWithBoss(*RuntimeData::Instance()->currentStageInfo->stage));
}

void UI_CampaignStageSelectController::Check(Problems& problems) const {
    problems.Require(stageButtonPrefab && stageButtonPrefab->Get<Btn_StageSelection>(),
                     "stageButtonPrefab needs a Btn_StageSelection");
    problems.Require(maxButtonEachRow > 0 && !stageRows.empty(), "has no room for any stage");
}

}  // namespace tt
