#include "support/match_test.h"

namespace tt {
namespace {

class VersusStageTest : public MatchTest, public testing::WithParamInterface<const char*> {};

// Nobody can step in to end such a duel, so no ledge or rock may keep the two apart for good.
TEST_P(VersusStageTest, TheComputerFightsItselfToAResult) {
    Backstage().PlayDuel(fmt::format("versus/stages/{}", GetParam()), {kRex, "fighters/raptor/raptor"}, {false, false},
                         ScreenType::LandscapeZoom);
    RunUntilReady();
    ASSERT_TRUE(RunUntil([] { return Game().isGameOver; }, 240));
    EXPECT_TRUE(RunUntilShown("REMATCH"));
}

INSTANTIATE_TEST_SUITE_P(All, VersusStageTest,
                         testing::Values("fern_hollow", "canopy_walk", "cinder_street", "rubble_row", "bone_flats",
                                         "twin_mesas", "frost_saddle", "icefall_steps", "caldera", "last_ember"),
                         [](const auto& test) { return test.param; });

}  // namespace
}  // namespace tt
