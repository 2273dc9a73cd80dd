#pragma once

#include <vector>

#include "core/game_types.h"
#include "engine/core.h"
#include "menus/object_lists.h"

namespace tt {

class AnimationCameraMenu;
class UI_CharacterSelection;

using PanelMissionObject = PanelGroup<MissionPanelType>;

/// Switches between the screens of the mission branch.
class UI_MissionPanelFlow : public Component {
public:
    /// Replaces a locked pick first.
    void SetType(MissionPanelType type);
    MissionPanelType CurrentType() const { return currentType; }
    void SetCurrentType(MissionPanelType type);
    void SetDefault() { SetCurrentType(MissionPanelType::SelectPanel); }
    void SetDefaultAfter(float delay);
    void CheckAvailableCharacter();
    void DelayCheckAvailableCharacter();
    void DisableAllSpecialPanels() { HideGroups(specialPanels); }
    /// When the curtain closes on the way to another branch, this one goes back to its default screen.
    void RegisterCameraAnimation(Ref<AnimationCameraMenu> camera);
    Ref<UI_CharacterSelection> UICharacterSelection() const { return uiCharacterSelection; }

protected:
    void OnEnable() override { CheckAvailableCharacter(); }
    void OnDisable() override { LeaveCamera(); }

private:
    void OnScreenClosed();
    void LeaveCamera();

    std::vector<PanelMissionObject> uiPanels;
    std::vector<PanelMissionObject> specialPanels;  ///< Shown afresh at every change, even to the same screen.
    MissionPanelType currentType = MissionPanelType::SelectPanel;
    Ref<UI_CharacterSelection> uiCharacterSelection;
    Ref<AnimationCameraMenu> animationCamera;

    TT_DESCRIBE(UI_MissionPanelFlow, Component, uiPanels, specialPanels, uiCharacterSelection, SetType, SetDefault,
                SetDefaultAfter, CheckAvailableCharacter, DelayCheckAvailableCharacter, DisableAllSpecialPanels)
};

}  // namespace tt
