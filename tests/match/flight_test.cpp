/*
 * Flies the pterosaur by stick, by keys and by the computer, and checks heights, speeds and
 * landings over stretches of game time. The first fixture starts a duel, lets the hero settle and
 * measures heights from there; its tests steer and then wait for the ground. The tests of the
 * computer place fighters in an arena and wait for the foe to lose health.
 */
#include "characters/units/stats.h"
#include "characters/units/unit_base.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "journey/sight.h"
#include "support/arena_test.h"
#include "support/match_test.h"

namespace tt {
namespace {

constexpr const char* kPterosaur = "fighters/pterosaur/pterosaur";

/// The pterosaur in a duel with a person who does nothing.
class FlightTest : public MatchTest {
protected:
    static constexpr FingerId kThumb = 1;
    static constexpr float kFullTilt = 200;  ///< Pixels.

    // Both fighters are given to people, so the computer steers neither. The ground level is read
    // after a further second, once the hero has come to rest, and Height is measured from it.
    FlightTest() {
        Backstage().PlayDuel("versus/stages/fern_hollow", {kPterosaur, kRex}, {true, true}, ScreenType::LandscapeZoom);
        RunUntilReady();
        Run(1);
        groundLevel = Hero().Position().y;
    }

    float Height() const { return Hero().Position().y - groundLevel; }

    /// Keeps the thumb on the stick from then on.
    void Steer(Vec2 direction, float seconds) {
        // The thumb goes down on the first call and is not lifted afterwards. Later calls move it
        // relative to that first point, so a direction of {0, 0} brings the stick back to neutral.
        if (!stick) {
            stick = journey::FindTappable("Stick").value().point;
            InputFeed::FingerDown(kThumb, *stick);
            Frame();
        }
        InputFeed::FingerMove(kThumb, *stick + direction * kFullTilt);
        Run(seconds);
    }

    void HoldKey(Key key, float seconds) {
        InputFeed::KeyDown(key);
        Run(seconds);
        InputFeed::KeyUp(key);
    }

    // Returns true at once if the hero already stands on the ground, so check first that it is in
    // the air.
    bool LandsWithin(float seconds) {
        return RunUntil([] { return Hero().stats->onGround; }, seconds);
    }

    float groundLevel = 0;
    std::optional<Vec2> stick;
};

TEST_F(FlightTest, TheStickClimbsHoldsTheHeightAndDives) {
    Steer({0, 1}, 1.2f);
    EXPECT_GT(Height(), 4);

    // The climb gets 2.5 seconds to die out before the height is taken for the level flight.
    Steer({0, 0}, 2.5f);
    const Vec3 before = Hero().Position();
    Steer({1, 0}, 1);
    EXPECT_NEAR(Hero().Position().y, before.y, 0.5f);
    EXPECT_GT(Hero().Position().x - before.x, 7);

    Steer({0, -1}, 0);
    EXPECT_TRUE(LandsWithin(2));
}

TEST_F(FlightTest, TheKeysClimbGlideAndClimbAgain) {
    HoldKey(Key::Space, 0.05f);
    HoldKey(Key::Up, 1.5f);
    EXPECT_GT(Height(), 4);

    // With no key held the flyer sinks, but slowly enough to be well above the ground after a
    // second.
    Run(1);
    EXPECT_GT(Height(), 1);
    EXPECT_LT(Hero().rb->Velocity().y, -1);

    HoldKey(Key::Up, 0.5f);
    EXPECT_GT(Hero().rb->Velocity().y, 3);
    EXPECT_TRUE(LandsWithin(8));
}

TEST_F(FlightTest, AFlyerThatIsPutOutOfActionFallsWhateverTheStickSays) {
    for (const bool isKnockdown : {true, false}) {
        SCOPED_TRACE(isKnockdown ? "knocked down" : "stunned");
        // The thumb stays at full tilt upwards while the hit takes effect, so the landing happens
        // against the stick.
        Steer({0, 1}, 1.2f);
        ASSERT_GT(Height(), 3);
        Hit hit;
        hit.hitSource = Hero().Owner();
        hit.isKnockdownHit = isKnockdown;
        hit.stunDuration = isKnockdown ? 0 : 3;
        hit.ApplyHitUnitBase(Hero().Owner(), Hero().unitCollider);
        EXPECT_TRUE(LandsWithin(3));
        // Four seconds outlast the stun of 3, so the next round can climb again.
        Steer({0, 0}, 4);
    }
}

using ComputerFlightTest = ArenaTest;

TEST_F(ComputerFlightTest, ItFliesUpToAFoeOnALedge) {
    const Fighter foe = Place(kRex, kPlatform.x);
    foe->Owner()->Translate({0, kPlatform.y + 0.5f, 0});
    const Fighter flyer = PlaceComputer(kPterosaur, -5, Faction::Enemy, Difficulty::Hard);
    EXPECT_TRUE(RunUntil([&] { return flyer->stats->isFlying && FeetY(flyer) > 2; }, 6));
    EXPECT_TRUE(RunUntil([&] { return HealthLost(foe) > 0; }, 10));
}

TEST_F(ComputerFlightTest, ItClearsAStepOnTheWay) {
    // The step is 8 wide and 4 high with its foot at ground level, and stands between the flyer at
    // -12 and the foe at 22.
    Spawn("{layer: Ground, BoxCollider: {size: [8, 4], offset: [0, 2]}, GroundType: {}}");
    const Fighter foe = Place(kRex, 22);
    PlaceComputer(kPterosaur, -12, Faction::Enemy, Difficulty::Hard);
    EXPECT_TRUE(RunUntil([&] { return HealthLost(foe) > 0; }, 12));
}

}  // namespace
}  // namespace tt
