#pragma once

#include <vector>

#include "engine/core.h"

namespace tt {

class CharacterMainController;
class HUD_PlayerController;
class Joystick;

/// Turns one person's stick, buttons and keys into orders for a fighter.
class PlayerController : public Component {
public:
    Ref<CharacterMainController> mainControl;
    Ref<Joystick> joystick;        ///< The one that belongs to the screen layout.
    bool isUsingKeyboard = false;  ///< The arrow keys move the fighter instead of the stick.
    bool isJumpButton = false;     ///< A button jumps, and the stick does not.

    int PlayerIndex() const { return playerIndex; }
    void AssignPlayer(Ref<CharacterMainController> fighter);

    /// 0 attacks; 1, 2 and 3 are the skills A, D and U.
    void ButtonInput(int index);
    void ButtonLock();
    void Jump(float jumpForce);
    void SwitchJoyStick();

protected:
    void OnCreate() override;
    void OnFrame() override;
    void OnStep() override;

private:
    bool HasControl() const;
    void LetGo();
    void HoldAltitude();
    void ReadStick();
    void ReadArrowKeys();
    void Drop();
    void LookDown(bool isLooking) const;

    int playerIndex = 0;
    Ref<HUD_PlayerController> hudPlayer;
    bool keysWithoutTouchScreen = false;  ///< Starts on the keyboard where there is nothing to touch.
    std::vector<Ref<Object>> keyHints;    ///< Shown while it is on the keyboard.
    /// Parts of its pads that shrink while it is on the keyboard, where they are only reminders of the keys, so that
    /// the cameras, which frame the fight beside the controls, give it more room. Not while two people share the
    /// screen, whose halves are alike.
    std::vector<Ref<Object>> padsForKeys;
    float keyPadScale = 0.6f;

    bool flagSimulate = false;  ///< It has let go for the walk between sections.

    void ShowKeyboardMode();
    std::vector<Vec3> _padScales;  ///< Of padsForKeys, as made.

    TT_DESCRIBE(PlayerController, Component, playerIndex, hudPlayer, isUsingKeyboard, keysWithoutTouchScreen, keyHints,
                padsForKeys, keyPadScale, Jump, SwitchJoyStick)
};

}  // namespace tt
