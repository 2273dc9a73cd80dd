/*
 * Opens the lose panel for a stage or a mission, depending on the overload called. Both settle the
 * aura first and then choose the title by game mode. A mode that does not fit the overload is
 * logged and leaves the title as it was, but the panel still opens.
 */
#include "match/panels/ui_lose.h"

#include "data/definitions/stage_data.h"
#include "data/definitions/stage_info.h"
#include "data/missions/mission_stage_info.h"
#include "data/state/runtime_data.h"

namespace tt {
namespace {

void SettleAura(RuntimeData& runtime) {
    if (!runtime.IsUseDominatorAura()) return;
    // The update comes before the save so that the save can include it.
    runtime.UpdateDominatorAura(true);
    runtime.SaveDailyData();
}

}  // namespace

TT_REGISTER(UI_Lose)

void UI_Lose::OpenPanel(Ref<StageInfo> stageInfo, Ref<RuntimeData> runtimeData) {
    SettleAura(*runtimeData);
    switch (runtimeData->CurrentStageData()->gameMode) {
        case GameMode::Versus: SetTitle("DUEL"); break;
        case GameMode::Campaign: SetTitle(stageInfo->titleStage); break;
        case GameMode::Mission: ReportWrongMode(); break;
    }
    Open();
}

void UI_Lose::OpenPanel(Ref<MissionStageInfo> missionStageInfo, Ref<RuntimeData> runtimeData) {
    SettleAura(*runtimeData);
    if (runtimeData->CurrentStageData()->gameMode == GameMode::Mission) {
        SetMissionTitle(*missionStageInfo);
    } else {
        ReportWrongMode();
    }
    Open();
}

}  // namespace tt
