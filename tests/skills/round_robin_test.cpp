#include "characters/units/unit_base.h"
#include "data/definitions/characters.h"
#include "support/match_test.h"
#include "support/roster.h"

#include <cstdlib>

namespace tt {
namespace {

constexpr float kLongestDuel = 180;
constexpr float kLeastShare = 0.25f;
constexpr float kMostShare = 0.75f;

#ifdef __SANITIZE_ADDRESS__
constexpr bool kIsSanitized = true;
#else
constexpr bool kIsSanitized = false;
#endif

/// How often a fighter meets each rival. Set TT_ROUNDS for figures that are exact enough to tune by.
int Rounds() {
    const char* wanted = std::getenv("TT_ROUNDS");
    return wanted ? std::atoi(wanted) : 4;
}

bool IsDominator(const std::string& name) {
    return Content::Load<Characters>("fighters/" + name + "/character")->isDominator;
}

/// One fighter's share of the round robin: versus matches of the computer against itself, in first costumes.
class RoundRobinTest : public MatchTest, public testing::WithParamInterface<std::string> {
protected:
    /// Seats alternate with the round, and the dice pick the ring.
    bool Beats(const std::string& rival, int round) {
        const std::string ring = Random::Pick(Content::List("versus/stages"));
        SCOPED_TRACE(fmt::format("against {} in {}, round {}", rival, ring, round));
        const int seat = round % 2;
        std::array paths{FirstCostumeOf(GetParam()), FirstCostumeOf(rival)};
        std::swap(paths[0], paths[seat]);
        Backstage().PlayDuel(ring, paths, {false, false}, ScreenType::LandscapeNormal);
        RunUntilReady();

        const float start = Time::Now();
        const std::array units{Game().firstPlayer->Get<UnitBase>(), Game().secondPlayer->Get<UnitBase>()};
        EXPECT_TRUE(RunUntil([&] { return !units[0]->isAlive || !units[1]->isAlive; }, kLongestDuel)) << "no knock-out";
        EXPECT_THAT(TakeErrors(), testing::IsEmpty());

        const bool hasWon = units[seat]->isAlive;
        Log::Debug("duel: {} {} {} in {:.0f} s", GetParam(), hasWon ? "beats" : "loses to", rival, Time::Now() - start);
        return hasWon;
    }
};

TEST_P(RoundRobinTest, EveryDuelEndsInAKnockOut) {
    int round = 0;
    for (const std::string& rival : RosterFolders()) {
        if (rival >= GetParam()) Beats(rival, round++);
    }
}

TEST_P(RoundRobinTest, WinsAFairShare) {
    if (kIsSanitized) GTEST_SKIP() << "takes too long, and runs no code that the other duels do not";
    std::vector<std::string> rivals = RosterFolders();
    std::erase_if(rivals, [](const std::string& name) { return name == GetParam() || IsDominator(name); });

    int wins = 0;
    int round = 0;
    const auto playRounds = [&] {
        for (const int end = round + Rounds(); round < end; ++round) {
            for (const std::string& rival : rivals) wins += Beats(rival, round);
        }
        return static_cast<float>(wins) / static_cast<float>(round * std::ssize(rivals));
    };
    const auto isFair = [](float share) {
        return IsDominator(GetParam()) ? share > 0.5f : share >= kLeastShare && share <= kMostShare;
    };

    // Any change to the game throws the dice anew, so a run of luck gets the time to even out.
    float share = playRounds();
    if (!isFair(share)) share = playRounds();
    fmt::print("{} wins {:.0f}% of {} duels\n", GetParam(), share * 100, round * rivals.size());
    EXPECT_TRUE(isFair(share));
}

INSTANTIATE_TEST_SUITE_P(Roster, RoundRobinTest, testing::ValuesIn(RosterFolders()),
                         [](const auto& each) { return each.param; });

}  // namespace
}  // namespace tt
