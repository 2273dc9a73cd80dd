/*
 * Keeps one versus screen up at a time and turns a duel type into two flags on the player slots.
 * SetType is the path for every change of screen: it shows the matching groups and leaves the type
 * in RuntimeData as well. The camera's closing event is handled under this component as key, so
 * that LeaveCamera can take it off again.
 */
#include "menus/versus/ui_versus_panel_flow.h"

#include "core/utils/list_utils.h"
#include "core/utils/object_utils.h"
#include "data/state/runtime_data.h"
#include "menus/animation_camera_menu.h"
#include "menus/versus/ui_versus_character_select.h"

namespace tt {

TT_REGISTER(UI_VersusPanelFlow)

void UI_VersusPanelFlow::SetType(VersusPanelType type) {
    // An undeclared value changes nothing, so currentType, the groups and RuntimeData keep
    // agreeing.
    if (!EnumUtils::IsDeclared(type)) return;
    currentType = type;
    ShowGroupsOf(uiPanels, type);
    RuntimeData::Instance()->SetLastestVersusPanelType(type);
}

void UI_VersusPanelFlow::SetDefaultAfter(float delay) {
    Start(DelayUtils::Delay(delay, [this] { SetDefault(); }));
}

void UI_VersusPanelFlow::SetVersus(VersusType type) {
    if (!EnumUtils::IsDeclared(type)) {
        return Log::Error("Err:: This type don't have handler yer:: {}", static_cast<int>(type));
    }
    const auto& slots = RuntimeData::Instance()->players;
    // The first slot is a person except in AIDuel, the second only in PVP. A declared type other
    // than these two therefore sets a person against the computer.
    slots.at(0)->isPlayer = type != VersusType::AIDuel;
    slots.at(1)->isPlayer = type == VersusType::PVP;
}

void UI_VersusPanelFlow::RegisterCameraAnimation(Ref<AnimationCameraMenu> camera) {
    // Comes first so that registering the same camera twice leaves one handler instead of two.
    LeaveCamera();
    animationCamera = camera;
    camera->OnScreenClosed.Add(this, [this] { versusCharacterSelect->CheckAvailableCharacter(); });
}

void UI_VersusPanelFlow::LeaveCamera() {
    if (animationCamera) animationCamera->OnScreenClosed.RemoveAllOf(this);
}

}  // namespace tt
