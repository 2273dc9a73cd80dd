/*
 * Enters the real match through QuickMatch and then acts on it as a player would, by looking for
 * names on the screen and pressing them with a finger. Waiting is done by running frames until a
 * condition holds.
 */
#include "support/match_test.h"

#include "characters/units/unit_base.h"
#include "engine/input/input.h"
#include "journey/sight.h"

namespace tt {

QuickMatch MatchTest::Backstage() {
    InputFeed::SetTouchScreen(true);
    return QuickMatch([this] { Frame(); });
}

void MatchTest::Play(const std::string& stage, const std::string& fighter) {
    Backstage().Play(stage, fighter);
    RunUntilReady();
}

void MatchTest::PlayDuel(const std::string& stage, std::array<bool, 2> isPerson, ScreenType layout) {
    Backstage().PlayDuel(stage, {kRex, kRex}, isPerson, layout);
    RunUntilReady();
}

void MatchTest::RunUntilReady() {
    // The instance is tested first, because Game() dereferences it.
    ASSERT_TRUE(RunUntil([] { return GameManager::Instance() && Game().isGameReady; }, 5));
    Frame();
}

void MatchTest::Fell(Ref<Object> unit) {
    UnitBase& body = *unit->Get<UnitBase>();
    body.ReceiveInstantDamage(body.currentHealth);
}

bool MatchTest::Shows(const std::string& name) { return !journey::FindAll(name).empty(); }

bool MatchTest::RunUntilShown(const std::string& name, float seconds) {
    return RunUntil([&] { return Shows(name); }, seconds);
}

void MatchTest::Tap(const std::string& name) {
    std::optional<Vec2> place;
    const auto isAtRest = [&] {
        const std::optional<journey::Sighting> seen = journey::FindTappable(name);
        // Stores the new place and gets back the last one. A button that slides from 40 to 12 to
        // 11.5 is at rest at the third look; losing sight of it starts the comparison anew.
        const std::optional<Vec2> before = std::exchange(place, seen ? std::optional(seen->point) : std::nullopt);
        return before && place && distance(*before, *place) < 1;
    };
    ASSERT_TRUE(RunUntil(isAtRest, 10)) << name << " cannot be tapped";
    InputFeed::FingerDown(1, *place);
    Frame();
    InputFeed::FingerUp(1, *place);
    Frame();
}

}  // namespace tt
