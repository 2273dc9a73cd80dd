#pragma once

#include <string_view>
#include <vector>

#include "engine/core.h"
#include "engine/render/sprite.h"

namespace tt {

class Image;
class Rect;
class StageData;
class StageInfo;
class Text;
class UI_StageObjective;

/// What a stage holds: its title, an objective for each section, and its reward.
class UI_StageInfo : public Component {
public:
    /// For ToggleRewardPanel: the angles about the upright axis at which a picture is shown.
    static constexpr int kAsDrawn = 0;
    static constexpr int kMirrored = 180;

    void SetStageInfo(Ref<StageInfo> stageInfo);
    void SetStageName(std::string_view name);
    void CloseInfo() { Owner()->SetActive(false); }
    /// Whatever is left empty is hidden. The map faces the other way from the picture.
    void ToggleRewardPanel(bool isActive, Sprite costumeDisplay = {}, std::string_view rewardName = {},
                           std::string_view txtColor = {}, int orientation = kMirrored, Sprite campaignMap = {});

protected:
    void GenerateObjectiveInfo(Ref<StageData> stage);
    /// Makes rows until there are enough, and shows exactly the first `count`.
    static void ShowRows(std::vector<Ref<UI_StageObjective>>& rows, int count, Ref<Object> rowTemplate,
                         Ref<Object> parent);

    Ref<Text> stageNameText;
    Ref<Text> stageRewardNameText;
    Ref<Object> objectiveListPanel;
    Ref<Object> objectivePrefab;
    std::vector<Ref<UI_StageObjective>> uiStageObjectives;
    std::vector<Ref<Object>> rewardIndicators;
    Ref<Image> unlockedRewardImage;
    Ref<Image> unlockedStageRewardImage;  ///< A map that comes along with a costume.
    Ref<Rect> rectTransformClaimed;

private:
    /// False if the stage has none.
    bool ShowReward(const StageInfo& stageInfo);

    TT_DESCRIBE(UI_StageInfo, Component, stageNameText, stageRewardNameText, objectiveListPanel, objectivePrefab,
                rewardIndicators, unlockedRewardImage, unlockedStageRewardImage, rectTransformClaimed, SetStageName,
                CloseInfo)
};

}  // namespace tt
