/*
 * Carries two saved control settings from RuntimeData to the sticks, the player controllers and
 * the jump button objects. Enabling loads and applies both, then hooks up the toggles and sets
 * them to the same values. A toggle's handler stores the new value, saves it and applies it at
 * once. Where there is no runtime data the values are still applied but not kept, and a missing
 * toggle is skipped.
 */
#include "match/input/controller_setting.h"

#include "data/state/runtime_data.h"
#include "engine/ui/joystick.h"
#include "match/input/player_controller.h"
#include "match/show_all.h"
#include "menus/widgets/toggle_button.h"

namespace tt {

TT_REGISTER(ControllerSetting)

void ControllerSetting::OnEnable() {
    // Without runtime data the first stick's present mode decides for all of them, and an empty
    // list counts as not fixed.
    bool isStatic = !joystick.empty() && joystick.front()->mode == JoystickMode::Fixed;
    bool hasJumpButton = false;
    if (const Ref<RuntimeData> runtime = RuntimeData::Instance()) {
        runtime->LoadControllerStatic();
        runtime->LoadJumpButton();
        isStatic = runtime->isControllerStatic;
        hasJumpButton = runtime->isJumpButton;
    }
    ApplyStatic(isStatic);
    ApplyJumpButton(hasJumpButton);

    if (_controllerStaticToggle) {
        _controllerStaticToggle->Toggled.Add(this, &ControllerSetting::SetControllerStatic);
        _controllerStaticToggle->SetValue(isStatic);
    }
    if (_jumpButtonToggle) {
        _jumpButtonToggle->Toggled.Add(this, &ControllerSetting::SetJumpButton);
        _jumpButtonToggle->SetValue(hasJumpButton);
    }
}

void ControllerSetting::OnDisable() {
    // OnEnable subscribes anew each time, so the handlers are taken off here to keep them from
    // piling up.
    if (_controllerStaticToggle) _controllerStaticToggle->Toggled.RemoveAllOf(this);
    if (_jumpButtonToggle) _jumpButtonToggle->Toggled.RemoveAllOf(this);
}

void ControllerSetting::SetControllerStatic(bool isStatic) {
    if (const Ref<RuntimeData> runtime = RuntimeData::Instance()) {
        runtime->isControllerStatic = isStatic;
        runtime->SaveControllerStatic();
    }
    ApplyStatic(isStatic);
}

void ControllerSetting::SetJumpButton(bool hasButton) {
    if (const Ref<RuntimeData> runtime = RuntimeData::Instance()) {
        runtime->isJumpButton = hasButton;
        runtime->SaveJumpButton();
    }
    ApplyJumpButton(hasButton);
}

void ControllerSetting::ApplyStatic(bool isStatic) {
    for (const Ref<Joystick>& stick : joystick) stick->mode = isStatic ? JoystickMode::Fixed : JoystickMode::Floating;
}

void ControllerSetting::ApplyJumpButton(bool hasButton) {
    for (const Ref<PlayerController>& controller : _playerController) controller->isJumpButton = hasButton;
    ShowAll(objJumpButton, hasButton);
}

}  // namespace tt
