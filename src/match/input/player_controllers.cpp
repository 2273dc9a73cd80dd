/*
 * Keeps each player's controller in step with the screen layout and with who is playing.
 * ApplyLayout runs once on creation and again whenever the screen type changes. RuntimeData must
 * exist by then, with an entry in its players for each controller, because one index serves both
 * lists.
 */
#include "match/input/player_controllers.h"

#include "core/config.h"
#include "data/state/runtime_data.h"
#include "engine/ui/joystick.h"
#include "match/input/player_controller.h"
#include "match/show_all.h"

namespace tt {

TT_REGISTER(PlayerControllers)

void PlayerControllers::OnSingletonCreate() {
    RuntimeData& runtime = *RuntimeData::Instance();
    runtime.OnScreenTypeChanged.Add(this, &PlayerControllers::ApplyLayout);
    ApplyLayout(runtime.GetScreenType());
}

Ref<PlayerController> PlayerControllers::GetPlayerController(int playerIndex) const {
    // An index outside the list throws here instead of reading past the end.
    return playerControllers.at(playerIndex).playerController;
}

void PlayerControllers::ApplyLayout(ScreenType screenType) {
    for (std::size_t player = 0; player < playerControllers.size(); ++player) {
        const PlayerControllerComponent& entry = playerControllers[player];
        for (const JoystickByScreenType& choice : entry.joystick) {
            // If no entry matches the layout, the controller keeps the stick it had.
            if (choice.screenType == screenType) entry.playerController->joystick = choice.joystick;
        }
        const bool isPerson = RuntimeData::Instance()->players.at(player)->isPlayer;
        entry.playerController->SetEnabled(isPerson);
        ShowAll(entry.pads, isPerson);
    }
}

void PlayerControllers::Check(Problems& problems) const {
    problems.Require(playerControllers.size() == Config::PLAYER_TOTAL, "needs a controller for each player");
    for (const PlayerControllerComponent& entry : playerControllers) {
        problems.Require(entry.joystick.size() == kEnumCount<ScreenType>, "each player needs a stick for each layout");
    }
}

}  // namespace tt
