#pragma once

#include "characters/fighters/character_main_controller.h"
#include "characters/units/hit.h"
#include "core/game_types.h"
#include "support/world_test.h"

namespace tt {

/// A bare arena for the shipped fighters, without a match around it: a floor at y = 0, a wall at each end, a one-way
/// platform, and the effect pool.
class ArenaTest : public WorldTest {
protected:
    using Fighter = Ref<CharacterMainController>;

    static constexpr float kWallX = 30;       ///< The walls' inner faces are at plus and minus this.
    static constexpr Vec2 kPlatform{-20, 5};  ///< The middle of its top.
    static constexpr const char* kRex = "fighters/rex/rex";

    ArenaTest() { BuildArena(); }
    /// Also for use after a Relaunch.
    void BuildArena();

    /// Stands a fighter on the floor, facing the middle, with its AI switched off.
    Fighter Place(const std::string& path, float x, Faction faction = Faction::Player);
    /// The same with the computer in control.
    Fighter PlaceComputer(const std::string& path, float x, Faction faction, Difficulty difficulty);

    /// Holds the stick, as a player's controller does.
    void Walk(Fighter fighter, float direction, float seconds);
    /// Presses attack in every frame until the chain has started and ended.
    void PlayCombo(Fighter fighter);
    /// Makes the skill ready, uses it, and runs until it is over. False if it does not start or never ends.
    bool PlaySkill(Fighter fighter, WhichSkill skill);
    /// Delivers a hit as an attack would.
    static void Strike(Fighter attacker, Fighter target, Hit hit);

    /// The height of the fighter's soles.
    static float FeetY(Fighter fighter);
    static float HealthLost(Fighter fighter);
    static std::string StateOf(Fighter fighter);
};

}  // namespace tt
