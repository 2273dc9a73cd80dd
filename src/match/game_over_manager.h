/*
 * Gives a match one place to reach its end panels. The accessors hand them out so that GameManager
 * can attach listeners, and the Open methods show them when the match ends.
 */
#pragma once

#include "engine/core.h"

namespace tt {

class MissionStageInfo;
class RuntimeData;
class UI_Lose;
class UI_PopUpReward;
class UI_Versus;
class UI_Win;
class StageInfo;

/// Holds the end panels and opens them.
class GameOverManager : public Component {
public:
    Ref<UI_PopUpReward> PopUpRewardUI() const { return popUpRewardUI; }
    Ref<UI_Win> UIWin() const { return uiWin; }
    Ref<UI_Lose> UILose() const { return uiLose; }
    Ref<UI_Versus> UIVersus() const { return uiVersus; }

    // The argument picks the overload: a stage entry for campaign and versus, a mission set for
    // missions.
    void OpenWinPanel(Ref<StageInfo> stage, Ref<RuntimeData> runtimeData);
    void OpenWinPanel(Ref<MissionStageInfo> missions, Ref<RuntimeData> runtimeData);
    void OpenLosePanel(Ref<StageInfo> stage, Ref<RuntimeData> runtimeData);
    void OpenLosePanel(Ref<MissionStageInfo> missions, Ref<RuntimeData> runtimeData);
    void OpenVersusPanel();
    /// Announces what the stage unlocks, unless it has been won before.
    void PopUpSpecialReward(Ref<StageInfo> stage);

private:
    // Used without a null test, so each must be set before its panel is asked for.
    Ref<UI_PopUpReward> popUpRewardUI;
    Ref<UI_Win> uiWin;
    Ref<UI_Lose> uiLose;
    Ref<UI_Versus> uiVersus;

    TT_DESCRIBE(GameOverManager, Component, popUpRewardUI, uiWin, uiLose, uiVersus)
};

}  // namespace tt
