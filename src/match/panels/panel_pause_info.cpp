/*
 * Sets the pause title from the game mode at start, then switches two pairs of object lists, in
 * which one list is the opposite of the other.
 */
#include "match/panels/panel_pause_info.h"

#include "data/definitions/stage_data.h"
#include "data/definitions/stage_info.h"
#include "data/state/runtime_data.h"
#include "engine/ui/text.h"
#include "match/show_all.h"

namespace tt {
namespace {

std::string TitleOfMatch(const RuntimeData& runtime) {
    switch (runtime.CurrentStageData()->gameMode) {
        case GameMode::Mission: return "MISSION";
        case GameMode::Versus: return "VERSUS";
        case GameMode::Campaign: break;
    }
    // Only a campaign gets here. stageIndex counts from zero, so index 4 reads STAGE 5; without
    // stage info the number is left out.
    return runtime.currentStageInfo ? fmt::format("STAGE {}", runtime.currentStageInfo->stageIndex + 1) : "STAGE";
}

}  // namespace

TT_REGISTER(PanelPauseInfo)

void PanelPauseInfo::OnStart() {
    const RuntimeData& runtime = *RuntimeData::Instance();
    txtPause->text = TitleOfMatch(runtime);
    UpdatePanel(runtime.isMultiplayerVersus, runtime.GetScreenType());
}

void PanelPauseInfo::UpdatePanel(bool isMultiPlayerVersus, ScreenType screenType) {
    ShowAll(shownOnMultiplayerVersus, isMultiPlayerVersus);
    ShowAll(notShownOnMultiplayerVersus, !isMultiPlayerVersus);
    // Any layout but LandscapeNormal counts as one for two, and so would a newly added ScreenType.
    const bool isForTwo = screenType != ScreenType::LandscapeNormal;
    ShowAll(shownOnMultiplayerVersusAndScreenType, isForTwo);
    ShowAll(notShownOnMultiplayerVersusAndScreenType, !isForTwo);
}

}  // namespace tt
