/*
 * Changes the branch of the menu scene in two halves. A request stores the branch and starts the
 * camera animation; when the camera reports a closed screen, the stored branch is raised through
 * OnMenuBranchChanged, and the handler's own listener switches the objects and starts the flow of
 * that branch. RuntimeData keeps what a flow needs on its next start, such as the panel types of
 * the campaign and versus branches.
 */
#include "menus/menu_handler.h"

#include "data/definitions/stage_data.h"
#include "data/state/runtime_data.h"
#include "engine/render/screen.h"
#include "menus/animation_camera_menu.h"
#include "menus/campaign/ui_campaign_panel_flow.h"
#include "menus/menu_duel_manager.h"
#include "menus/missions/ui_mission_panel_flow.h"
#include "menus/object_lists.h"
#include "menus/selection/ui_character_selection.h"
#include "menus/selection/ui_character_visual.h"
#include "menus/versus/ui_versus_panel_flow.h"

namespace tt {

TT_REGISTER(MenuHandler)

void MenuHandler::OnSingletonCreate() {
    OnMenuBranchChanged.Add(this, &MenuHandler::OnCurrentMenuBranchChanged);
    animationCameraMenu->OnScreenClosed.Add(this, &MenuHandler::OnCameraScreenClosed);
    Time::SetScale(1);  // A match may have been left while it was paused or slowed.
}

void MenuHandler::SetMenuBranch(MenuBranch branch) {
    // The branch has to be stored before the camera starts, because the closing screen raises
    // whatever menuBranch holds by then. A second request before that moment therefore replaces
    // the first.
    OpenMenuWithoutAnimation(branch);
    // The exchange reads and clears the flag in one step, so only the first request after it was
    // set takes Open().
    if (std::exchange(RuntimeData::Instance()->isFromStage, false)) {
        animationCameraMenu->Open();
    } else {
        animationCameraMenu->ClosedOpen();
    }
}

void MenuHandler::OpenMenuWithoutAnimation(MenuBranch branch) {
    menuBranch = branch;
    IsCharacterVisualUseAnimation(branch);
}

void MenuHandler::OnLoad() {
    ResetSelectPanel();
    SetMenuBranch(MenuBranch::Main);
}

void MenuHandler::ResetSelectPanel() {
    RuntimeData::Instance()->SetLastestCampaignPanelType(CampaignPanelType::SelectPanel);
    RuntimeData::Instance()->SetLastestVersusPanelType(VersusPanelType::SelectPanel);
}

void MenuHandler::CampaignSelection(CampaignPanelType type) {
    // This switches the panel at once, without the camera, and leaves menuBranch as it is.
    campaignFlow->Owner()->SetActive(true);
    campaignFlow->SetCurrentType(type);
}

void MenuHandler::OnCurrentMenuBranchChanged(MenuBranch type) {
    // The arena chooser is a step of the versus set-up, and no place to come back to.
    if (type != MenuBranch::VersusArena) RuntimeData::Instance()->SetLatestBranchSelect(type);
    // Entries are applied in list order, so the last one to name an object wins: an object listed
    // under Main and later under Campaign ends up hidden when Main opens.
    for (const MenuToShowHandler& menu : menus) SetAllActive(menu.menuToshow, menu.menuBranch == type);
    StartFlow(type);
    // Behind the curtain, the last branch's pictures go before the next branch's are unpacked.
    Screen::LetGoOfUnshown();
}

void MenuHandler::StartFlow(MenuBranch type) {
    const Ref<RuntimeData> runtimeData = RuntimeData::Instance();
    const Ref<MenuDuelManager> duel = MenuDuelManager::Instance();
    switch (type) {
        case MenuBranch::Main:
            if (duel) duel->SpawnCharacters();
            runtimeData->ResetPlayers();
            return;
        case MenuBranch::Campaign:
            campaignFlow->SetType(runtimeData->LastestCampaignPanelType(), false);
            campaignFlow->RegisterOnCampaign([self = Ref<MenuHandler>(this)](bool isActive) {
                self->SetActiveCharacterVisualAnimationOnCampaign(isActive);
            });
            campaignFlow->RegisterCameraAnimation(animationCameraMenu);
            break;
        case MenuBranch::Versus:
            versusFlow->SetType(runtimeData->LastestVersusPanelType());
            versusFlow->RegisterCameraAnimation(animationCameraMenu);
            break;
        case MenuBranch::Mission:
            missionFlow->SetType(MissionPanelType::MissionPanel);
            // The mission flow drops its camera listener when it is disabled, so it has to be
            // registered again on each entry.
            missionFlow->RegisterCameraAnimation(animationCameraMenu);
            break;
        // Like Main, this returns before the shared clean-up below, so the spawned characters stay
        // as the previous branch left them.
        case MenuBranch::VersusArena: return;
    }
    if (duel) duel->DestroySpawnedCharacters();
}

// The missions' fighter makes one entrance for each visit from the main menu.
void MenuHandler::IsCharacterVisualUseAnimation(MenuBranch branch) {
    // The mission setter uses missionFlow unchecked, so this guard covers it too.
    if (!missionFlow) return;
    const Ref<UI_CharacterVisual> visual = missionFlow->UICharacterSelection()->uiCharacterVisual;
    if (branch == MenuBranch::Main) {
        // Removing before adding keeps one listener here, however often a branch is requested.
        visual->OnOutAnimationFinish.RemoveAllOf(this);
        visual->OnOutAnimationFinish.Add(this, [visual] { visual->SetActive(false); });
        // Main arms the entrance, and the listener below disarms it once it has played.
        SetActiveCharacterVisualAnimationOnMission(true);
    } else {
        visual->OnInAnimationFinish.RemoveAllOf(this);
        visual->OnInAnimationFinish.Add(this, [this] { SetActiveCharacterVisualAnimationOnMission(false); });
    }
}

void MenuHandler::SetActiveCharacterVisualAnimationOnMission(bool isActive) {
    missionFlow->UICharacterSelection()->animationRequired = isActive;
}

void MenuHandler::SetActiveCharacterVisualAnimationOnCampaign(bool isActive) {
    if (const auto selection = campaignFlow->GetUICharacterSelection()) selection->animationRequired = isActive;
}

}  // namespace tt
