/*
 * Points the shared runtime state at the place where a costume is earned, then switches the menu
 * branch to it. A rule tied to a stage leads to the campaign branch. Any other leads to the
 * missions, and while those are locked the call leaves players and menu alone.
 */
#include "menus/selection/unlock_redirect.h"

#include "data/state/progress_utils.h"
#include "data/state/runtime_data.h"
#include "menus/menu_handler.h"

namespace tt {

void RedirectToUnlock(const CharacterUnlockStage& rule, CampaignPanelType campaignScreen) {
    const Ref<RuntimeData> runtimeData = RuntimeData::Instance();
    const Ref<MenuHandler> menu = MenuHandler::Instance();
    if (rule.IsUnlockedFromStage()) {
        const bool isOpen = ProgressUtils::CheckUnlockCampaign(rule.CampaignToUnlock());
        runtimeData->isFastSwitchLock = true;
        // With the campaign locked, the panel type becomes SelectPanel and the campaign type keeps
        // its former value.
        runtimeData->SetLastestCampaignPanelType(isOpen ? campaignScreen : CampaignPanelType::SelectPanel);
        // A character panel does not set its campaign itself.
        if (isOpen) runtimeData->SetLastestCampaignType(rule.CampaignToUnlock());
        runtimeData->ResetPlayers();
        menu->SetMenuBranch(MenuBranch::Campaign);
    } else if (ProgressUtils::CheckUnlockMode(GameMode::Mission)) {
        runtimeData->ResetPlayers();
        menu->SetMenuBranch(MenuBranch::Mission);
        menu->ResetSelectPanel();
    }
}

}  // namespace tt
