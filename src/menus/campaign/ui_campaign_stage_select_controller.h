#pragma once

#include <vector>

#include "core/game_types.h"
#include "engine/core.h"

namespace tt {

class Btn_StageSelection;
class StageInfo;
class Text;
class UI_StageInfo;

/// A campaign's stage map: a button for each stage, and the way into the match.
class UI_CampaignStageSelectController : public Component {
public:
    /// Loads an open stage, and then shows what it holds.
    void SelectStage(Ref<StageInfo> stageInfo);
    void OpenStageInfo(Ref<StageInfo> stageInfo);
    /// While the equipped costume is locked it only raises `onFighterLocked`.
    void PlayCampaign();

    void Check(Problems& problems) const override;

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    void AddButton(Ref<StageInfo> stageInfo, Ref<Object> row);
    Routine OpenWhenLoaded(Ref<StageInfo> stageInfo);
    void ChooseMusic();

    CampaignType campaignType = CampaignType::Rampage;
    Ref<Object> stageButtonPrefab;
    std::vector<Ref<Btn_StageSelection>> stageButtons;
    std::vector<Ref<Object>> stageRows;
    int maxButtonEachRow = 1;
    Ref<UI_StageInfo> stageInfoUi;
    Ref<Text> txtHeader;
    Event<> onFighterLocked;
    RoutineHandle _opening;
    bool hasSetBGMVersus = false;

    TT_DESCRIBE(UI_CampaignStageSelectController, Component, campaignType, stageButtonPrefab, stageRows,
                maxButtonEachRow, stageInfoUi, txtHeader, onFighterLocked, PlayCampaign)
};

}  // namespace tt
