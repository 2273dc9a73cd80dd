#pragma once

#include <vector>

#include "engine/core.h"

namespace tt {

class Joystick;
class PlayerController;
class ToggleButton;

/// Applies the two control settings whenever it is enabled, and stores what their toggles are switched to.
/// Either side may be missing: the menu has only the toggles.
class ControllerSetting : public Component {
public:
    void SetControllerStatic(bool isStatic);
    void SetJumpButton(bool hasButton);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ApplyStatic(bool isStatic);
    void ApplyJumpButton(bool hasButton);

    std::vector<Ref<Joystick>> joystick;
    Ref<ToggleButton> _controllerStaticToggle;
    Ref<ToggleButton> _jumpButtonToggle;
    std::vector<Ref<PlayerController>> _playerController;
    std::vector<Ref<Object>> objJumpButton;

    TT_DESCRIBE(ControllerSetting, Component, joystick, _controllerStaticToggle, _jumpButtonToggle, _playerController,
                objJumpButton)
};

}  // namespace tt
