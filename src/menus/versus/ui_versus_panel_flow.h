/*
 * Declares the switchboard of the versus screens, which other menu code reaches for the current
 * screen, the camera and the fighter selection. The current type and the camera live here and
 * change through SetType and RegisterCameraAnimation. The camera handler lasts only until the
 * component is disabled, after which RenewCameraAnimation has to put it back.
 */
#pragma once

#include <vector>

#include "core/game_types.h"
#include "engine/core.h"
#include "menus/object_lists.h"

namespace tt {

class AnimationCameraMenu;
class UI_VersusCharacterSelect;

using PanelVersusObject = PanelGroup<VersusPanelType>;

/// Switches between the screens of the versus branch, and says who controls the two fighters.
class UI_VersusPanelFlow : public Component {
public:
    void SetType(VersusPanelType type);
    VersusPanelType CurrentType() const { return currentType; }
    void SetDefault() { SetType(VersusPanelType::SelectPanel); }
    void SetDefaultAfter(float delay);
    void SetVersus(VersusType type);
    /// Has the side being chosen checked whenever the curtain closes.
    void RegisterCameraAnimation(Ref<AnimationCameraMenu> camera);
    // Needs a camera registered earlier, since the registration uses it at once.
    void RenewCameraAnimation() { RegisterCameraAnimation(animationCamera); }
    Ref<AnimationCameraMenu> AnimationCamera() const { return animationCamera; }
    Ref<UI_VersusCharacterSelect> VersusCharacterSelect() const { return versusCharacterSelect; }

protected:
    // Drops the handler but keeps animationCamera, which is what lets RenewCameraAnimation work
    // after the component is enabled again.
    void OnDisable() override { LeaveCamera(); }

private:
    void LeaveCamera();

    std::vector<PanelVersusObject> uiPanels;
    Ref<UI_VersusCharacterSelect> versusCharacterSelect;
    Ref<AnimationCameraMenu> animationCamera;
    // Only the starting value: the panels are not switched to match until SetType runs.
    VersusPanelType currentType = VersusPanelType::SelectPanel;

    TT_DESCRIBE(UI_VersusPanelFlow, Component, uiPanels, versusCharacterSelect, SetType, SetDefault, SetDefaultAfter,
                SetVersus, RenewCameraAnimation)
};

}  // namespace tt
