#pragma once

#include <vector>

#include "core/game_types.h"
#include "core/singleton.h"
#include "engine/core.h"

namespace tt {

class AnimationCameraMenu;
class StageData;
class UI_CampaignPanelFlow;
class UI_MissionPanelFlow;
class UI_VersusPanelFlow;

struct MenuToShowHandler {
    MenuBranch menuBranch = MenuBranch::Main;
    std::vector<Ref<Object>> menuToshow;

    TT_RECORD(MenuToShowHandler, menuBranch, menuToshow)
};

/// Switches between the branches of the menu scene. A request only starts the curtain: the branch changes once the
/// view is covered.
class MenuHandler : public SceneSingleton<MenuHandler> {
public:
    Ref<AnimationCameraMenu> animationCameraMenu;
    Ref<UI_CampaignPanelFlow> campaignFlow;
    Ref<UI_VersusPanelFlow> versusFlow;
    Ref<UI_MissionPanelFlow> missionFlow;
    int stageVersusSelected = 0;  ///< An index into GetStageVersus().
    /// Raised behind the closed curtain.
    Event<MenuBranch> OnMenuBranchChanged;

    /// The branch last requested.
    MenuBranch GetMenuBranch() const { return menuBranch; }
    void SetMenuBranch(MenuBranch branch);
    void OpenMenu(MenuBranch branch) { SetMenuBranch(branch); }
    /// Notes the branch and changes nothing on the screen.
    void OpenMenuWithoutAnimation(MenuBranch branch);
    /// The first entry since launch.
    void OnLoad();
    /// Makes the campaign and versus branches begin at their first screens.
    void ResetSelectPanel();
    void CampaignSelection(CampaignPanelType type);
    const std::vector<Ref<StageData>>& GetStageVersus() const { return stageVersus; }

protected:
    void OnSingletonCreate() override;

private:
    void OnCameraScreenClosed() { OnMenuBranchChanged.Raise(menuBranch); }
    void OnCurrentMenuBranchChanged(MenuBranch type);
    void StartFlow(MenuBranch type);
    void IsCharacterVisualUseAnimation(MenuBranch branch);
    void SetActiveCharacterVisualAnimationOnMission(bool isActive);
    void SetActiveCharacterVisualAnimationOnCampaign(bool isActive);

    MenuBranch menuBranch = MenuBranch::Main;
    std::vector<MenuToShowHandler> menus;
    std::vector<Ref<StageData>> stageVersus;

    TT_DESCRIBE(MenuHandler, Component, animationCameraMenu, campaignFlow, versusFlow, missionFlow, menus, stageVersus,
                OnMenuBranchChanged, OpenMenu, OpenMenuWithoutAnimation, ResetSelectPanel, CampaignSelection)
};

}  // namespace tt
