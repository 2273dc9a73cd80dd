/*
 * Switches the mission branch between its screens and has the character pick checked on the way.
 * SetType is the guarded entrance, while SetCurrentType switches without a check. While registered
 * with the camera, the flow also returns to SelectPanel when the screen closes for another branch.
 */
#include "menus/missions/ui_mission_panel_flow.h"

#include "core/config.h"
#include "core/utils/list_utils.h"
#include "core/utils/object_utils.h"
#include "data/state/character_selection.h"
#include "menus/animation_camera_menu.h"
#include "menus/menu_handler.h"
#include "menus/selection/ui_character_selection.h"

namespace tt {

TT_REGISTER(UI_MissionPanelFlow)

void UI_MissionPanelFlow::SetType(MissionPanelType type) {
    const Ref<CharacterSelection> selection = CharacterSelection::Instance();
    // An undeclared type or a missing character leaves the current screen as it is.
    if (!EnumUtils::IsDeclared(type) || !selection->GetCharacter(selection->CurrentCharacterPlayerEquip())) return;
    CheckAvailableCharacter();
    SetCurrentType(type);
}

void UI_MissionPanelFlow::SetCurrentType(MissionPanelType type) {
    currentType = type;
    // Special groups are only added below, so those of the last screen have to be hidden first.
    DisableAllSpecialPanels();
    ShowGroupsOf(uiPanels, type);
    AddGroupsOf(specialPanels, type);
}

void UI_MissionPanelFlow::SetDefaultAfter(float delay) {
    Start(DelayUtils::Delay(delay, [this] { SetDefault(); }));
}

void UI_MissionPanelFlow::CheckAvailableCharacter() { uiCharacterSelection->CheckAvailableCharacter(); }

void UI_MissionPanelFlow::DelayCheckAvailableCharacter() {
    Start(DelayUtils::Delay(Config::MAIN_ANIMATION_DELAY, [this] { CheckAvailableCharacter(); }));
}

void UI_MissionPanelFlow::RegisterCameraAnimation(Ref<AnimationCameraMenu> camera) {
    // Leaving first keeps a single listener, even when the same camera is registered twice.
    LeaveCamera();
    animationCamera = camera;
    camera->OnScreenClosed.Add(this, &UI_MissionPanelFlow::OnScreenClosed);
}

void UI_MissionPanelFlow::OnScreenClosed() {
    CheckAvailableCharacter();
    // A DNA lock asks for the missions from within them, and the board has just been opened for it.
    if (MenuHandler::Instance()->GetMenuBranch() != MenuBranch::Mission) SetDefault();
}

void UI_MissionPanelFlow::LeaveCamera() {
    if (animationCamera) animationCamera->OnScreenClosed.RemoveAllOf(this);
}

}  // namespace tt
