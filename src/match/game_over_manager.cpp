/*
 * Forwards each request for an end panel to the win, lose or versus panel it holds, with one
 * overload for a stage and one for a mission set.
 */
#include "match/game_over_manager.h"

#include "data/definitions/stage_info.h"
#include "match/panels/ui_lose.h"
#include "match/panels/ui_pop_up_reward.h"
#include "match/panels/ui_versus.h"
#include "match/panels/ui_win.h"

namespace tt {

TT_REGISTER(GameOverManager)

void GameOverManager::OpenWinPanel(Ref<StageInfo> stage, Ref<RuntimeData> runtimeData) {
    uiWin->OpenPanel(stage, runtimeData);
}

void GameOverManager::OpenWinPanel(Ref<MissionStageInfo> missions, Ref<RuntimeData> runtimeData) {
    uiWin->OpenPanel(missions, runtimeData);
}

void GameOverManager::OpenLosePanel(Ref<StageInfo> stage, Ref<RuntimeData> runtimeData) {
    uiLose->OpenPanel(stage, runtimeData);
}

void GameOverManager::OpenLosePanel(Ref<MissionStageInfo> missions, Ref<RuntimeData> runtimeData) {
    uiLose->OpenPanel(missions, runtimeData);
}

void GameOverManager::OpenVersusPanel() { uiVersus->OpenPanel(); }

void GameOverManager::PopUpSpecialReward(Ref<StageInfo> stage) {
    // Tests the stage's current flag, so this must run before the win marks the stage as done;
    // after that nothing would be announced.
    if (!stage->status->hasDone) popUpRewardUI->ExecuteThreads(*stage);
}

}  // namespace tt
