#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/game_types.h"
#include "core/singleton.h"
#include "engine/core.h"

namespace tt {

class GameObjective;
class Text;
class UI_ObjectiveController;
class UI_ObjectivePanel;
struct Objective;

/// Starts each section, and tells the player what it asks and how far that has got.
/// `stage` is the index of a section.
class HUD_Objectives : public SceneSingleton<HUD_Objectives> {
public:
    std::vector<Ref<Object>> specifiedUnitToDefeat;
    std::vector<Ref<Object>> specifiedUnitToProtect;
    Ref<Object> panelTutorial;
    bool flagPanelTutorial = false;  ///< The page after the intro has had its turn.
    bool isDoingTutorial = false;    ///< A page is showing.

    /// Places the section's preset and objective units.
    void InitializeUnit(int stage);
    /// Takes up the section's objectives and plays its intro.
    void StageRegister(int stage);
    void InitializeCamLimit(int stage);
    void UpdateObjectivesProgress();
    void StageComplete();
    /// A kill shortens a survival countdown and lengthens that of an escape.
    void TimeAdditionOrSubstraction();

    void Check(Problems& problems) const override;

protected:
    void OnSingletonCreate() override;
    void OnFrame() override;

private:
    void ChooseController(ScreenType screenType);
    void ShowBanner(std::string_view words);
    void ShowVersusBanners();
    Ref<Object> ShowCaptions(int stage);
    Routine PlayIntro(int stage);
    void ShowLastTutorialPage();
    void OpenPanel();
    void ListObjectiveUnits(const UI_ObjectivePanel& panel, const Objective& goal);
    void WithdrawProtectedUnits();

    Ref<Object> objectiveIntroPrefab;
    Ref<Object> prefabUIVersusObjective;
    std::vector<Ref<Object>> prefabUIVersusObjectiveSplitType;
    Ref<Object> goToNextStage;
    Ref<Text> goToNextStageText;
    std::vector<ObjectiveModeType> noPanelObjectiveNames;
    std::vector<Ref<UI_ObjectiveController>> uiObjectiveControllers;  ///< For a single view, and for a split screen.

    Ref<UI_ObjectiveController> currentUIObjectiveController;
    std::array<Ref<GameObjective>, 2> gameObjective;  ///< To win, and to lose.
    Ref<Text> objectiveText;
    bool isUsingTime = false;
    std::string timeMessage;
    std::string specifiedUnitName;
    int specifiedUnitToDefeatAmount = 0;

    TT_DESCRIBE(HUD_Objectives, Component, objectiveIntroPrefab, prefabUIVersusObjective,
                prefabUIVersusObjectiveSplitType, goToNextStage, goToNextStageText, noPanelObjectiveNames,
                uiObjectiveControllers, panelTutorial)
};

}  // namespace tt
