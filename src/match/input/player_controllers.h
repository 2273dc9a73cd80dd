#pragma once

#include <vector>

#include "core/game_types.h"
#include "core/singleton.h"
#include "engine/core.h"

namespace tt {

class Joystick;
class PlayerController;

struct JoystickByScreenType {
    ScreenType screenType = ScreenType::LandscapeNormal;
    Ref<Joystick> joystick;

    TT_RECORD(JoystickByScreenType, screenType, joystick)
};

struct PlayerControllerComponent {
    std::vector<JoystickByScreenType> joystick;
    Ref<PlayerController> playerController;
    /// Hidden for the computer, whose block a strip of buttons would release in every frame.
    std::vector<Ref<Object>> pads;

    TT_RECORD(PlayerControllerComponent, joystick, playerController, pads)
};

/// Gives each player's controller the stick of the screen layout, and switches off those of the computer.
class PlayerControllers : public SceneSingleton<PlayerControllers> {
public:
    Ref<PlayerController> GetPlayerController(int playerIndex) const;

    void Check(Problems& problems) const override;

protected:
    void OnSingletonCreate() override;

private:
    void ApplyLayout(ScreenType screenType);

    std::vector<PlayerControllerComponent> playerControllers;  ///< By player.

    TT_DESCRIBE(PlayerControllers, Component, playerControllers)
};

}  // namespace tt
