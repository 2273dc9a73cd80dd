#pragma once

#include "engine/core.h"

namespace tt {

class PlayerController;

/// One player's strip of buttons. It tells the fighter in every frame whether to block.
class PlayerController_InputButton : public Component {
public:
    void Skill(int index);
    void Blocking(bool isTrue) { isInputBlock = isTrue; }
    void Locking();
    void Jump();

protected:
    void OnFrame() override;
    /// A hidden pad hears no key or finger let go, so it lets go itself: the block is off when the pad shows again.
    void OnDisable() override { isInputBlock = false; }

private:
    Ref<PlayerController> playerController;
    bool usingKeyboard = true;  ///< W blocks too, while the controller is on the keyboard.

    bool isInputBlock = false;

    TT_DESCRIBE(PlayerController_InputButton, Component, playerController, usingKeyboard, Skill, Blocking, Locking,
                Jump)
};

}  // namespace tt
