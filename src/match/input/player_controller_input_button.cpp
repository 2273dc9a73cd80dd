/*
 * Forwards button calls to one PlayerController, and keeps blocking as a flag that is handed to
 * the fighter in every frame. Blocking and the W key write the same flag, so the latest change
 * counts.
 */
#include "match/input/player_controller_input_button.h"

#include "characters/fighters/character_main_controller.h"
#include "engine/input/input.h"
#include "engine/ui/joystick.h"
#include "match/game_manager.h"
#include "match/input/player_controller.h"

namespace tt {

TT_REGISTER(PlayerController_InputButton)

void PlayerController_InputButton::Skill(int index) { playerController->ButtonInput(index); }

void PlayerController_InputButton::Locking() { playerController->ButtonLock(); }

void PlayerController_InputButton::Jump() { playerController->Jump(playerController->joystick->Horizontal()); }

void PlayerController_InputButton::OnFrame() {
    const GameManager& match = *GameManager::Instance();
    // Only a new press of W sets the flag again, so a key held through a transition does not
    // resume the block.
    if (match.isGameInTransition || !match.isGameReady) isInputBlock = false;
    if (usingKeyboard && playerController->isUsingKeyboard) {
        if (Input::Pressed(Key::W)) isInputBlock = true;
        if (Input::Released(Key::W)) isInputBlock = false;
    }
    if (playerController->mainControl) playerController->mainControl->Deffend(isInputBlock);
}

}  // namespace tt
