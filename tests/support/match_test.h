#pragma once

#include <string>

#include "characters/fighters/character_main_controller.h"
#include "journey/quick_match.h"
#include "match/game_manager.h"
#include "support/world_test.h"

namespace tt {

/// The real match scene, entered without the menus, on a touch screen.
class MatchTest : public WorldTest {
protected:
    static constexpr const char* kRex = "fighters/rex/rex";

    /// For a set-up of the test's own.
    QuickMatch Backstage();
    /// Both run until the match is ready.
    void Play(const std::string& stage, const std::string& fighter = kRex);
    void PlayDuel(const std::string& stage, std::array<bool, 2> isPerson, ScreenType layout);
    void RunUntilReady();

    static GameManager& Game() { return *GameManager::Instance(); }
    static CharacterMainController& Hero() { return *Game().firstPlayer->Get<CharacterMainController>(); }
    static void Fell(Ref<Object> unit);

    // A name is a visible text or an active object, as in a journey.
    static bool Shows(const std::string& name);
    bool RunUntilShown(const std::string& name, float seconds = 10);
    /// Waits for it to be in reach and at rest, and presses it with a finger.
    void Tap(const std::string& name);
};

}  // namespace tt
