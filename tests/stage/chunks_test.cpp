// Every shipped chunk, played in the real match.

#include <cstdlib>
#include <filesystem>

#include "characters/fighters/character_main_controller.h"
#include "engine/physics/physics.h"
#include "journey/pilot/pilot.h"
#include "stage/buildings/door_building.h"
#include "stage/chunk_data.h"
#include "stage/spawning/spawn_point_in_arena.h"
#include "stage/spawning/unit_setup.h"
#include "stage/spawning/unit_spawner.h"
#include "stage/stage_test.h"

namespace tt {
namespace {

constexpr const char* kSlowest = "fighters/sauropod/sauropod";
constexpr const char* kLargest = "fighters/giant/giant";

std::vector<std::string> ChunkNames() {
    std::vector<std::string> names;
    for (const auto& file : std::filesystem::directory_iterator(TT_CONTENT_DIR "/chunks")) {
        names.push_back(file.path().stem());
    }
    std::ranges::sort(names);
    return names;
}

/// Where an enemy gets to turns on its whims and on when the traps go off, so each chunk is crossed on this many seeds.
/// Set TT_SEEDS for a longer search.
int SeedCount() {
    const char* wanted = std::getenv("TT_SEEDS");
    return wanted ? std::max(1, std::atoi(wanted)) : 8;
}

/// A fighter is placed 3 above the ground, and all else on it.
void ExpectMarkersOnOpenGround() {
    const auto expectClearDrop = [](const Component& place, float height) {
        const Vec2 above = Vec2(place.Position()) + Vec2(0, 0.5f);
        const RayHit floor = Physics::Raycast(above, {0, -1}, 9, LayerMask::Of({"Ground", "DestroyableWall"}));
        EXPECT_TRUE(floor && std::abs(floor.distance - 0.5f - height) <= (height > 0 ? 1.1f : 0.2f))
            << place.Owner()->Name() << " is " << floor.distance - 0.5f << " above the ground";
    };
    for (const Ref<SpawnPointInArena>& marker : Scenes::FindAll<SpawnPointInArena>()) {
        using enum SpawnPointType;
        const SpawnPointType kind = marker->spawnType;
        const bool isOnTheGround = kind == BuildingToDestroy || kind == BuildingToProtect || kind == EscapePoint;
        expectClearDrop(*marker, isOnTheGround ? 0 : 3);
    }
    for (const Ref<UnitSpawner>& nest : Scenes::FindAll<UnitSpawner>()) expectClearDrop(*nest, 0);
}

class ChunkTest : public StageTest, public testing::WithParamInterface<std::string> {
protected:
    static std::string Path() { return "chunks/" + GetParam(); }
    static Ref<ChunkData> Template() { return Content::Load<Object>(Path())->Get<ChunkData>(); }
    static float Length() { return Template()->endPoint->Position().x; }
    static bool IsEscape() { return Template()->damagingBoundary.WasSet(); }

    static std::string Waiting(const std::string& chunk, float seconds) {
        return fmt::format(
            "{{chunk: {}, info: survive, winObjectives: {{objectiveName: Survive, condition: Time, time: {}}}}}", chunk,
            seconds);
    }

    /// An escape is crossed by outrunning its hazard, any other chunk by walking out into the next section.
    void ExpectToCross(const char* fighter) {
        const std::string escape =
            "{chunk: " + Path() + ", info: escape, winObjectives: {objectiveName: Escape, condition: GoAcrossLine}}";
        const std::string sections =
            IsEscape() ? escape : Waiting(Path(), 0.1f) + ", " + Waiting("chunks/clearing", 99);
        Play("sections: [" + sections + "]", fighter);

        constexpr float kLeastPace = 3;  // units a second, where a walk is 7
        Pilot pilot(Pilot::Style::Plain);
        const auto isAcross = [] { return IsWon() || Level::Instance()->movingStage; };
        RunUntil([&] { return pilot.Act(), isAcross() || !Hero()->isAlive; }, Length() / kLeastPace);
        EXPECT_TRUE(isAcross()) << "stopped at x = " << Hero()->Position().x << " with " << Hero()->currentHealth;
        EXPECT_GT(Hero()->currentHealth, Hero()->maxHealth * 0.7f);
    }

    /// The hero stands still at `to`, and an enemy comes all the way for it.
    void ExpectToArrive(const std::string& enemy, float from, float to) {
        MoveHero(to, 8);
        const Ref<Object> hunter = Instantiate(Content::Load<Object>(enemy), Vec3(from, 8, 0));
        UnitSetup::ApplyDifficulty(hunter);
        UnitSetup::SetSearching(hunter, true);
        hunter->Get<UnitBase>()->maxHealth = hunter->Get<UnitBase>()->currentHealth = 1e5f;
        const auto isThere = [&] { return !hunter || distance(hunter->Position(), Hero()->Position()) < 9; };
        RunUntil(isThere, 45);
        ASSERT_TRUE(hunter) << enemy << " fell";
        EXPECT_TRUE(isThere()) << enemy << " from " << from << " is stuck at " << hunter->Position().x << ", "
                               << hunter->Position().y;
        DestroyNow(hunter);
    }
};

TEST_P(ChunkTest, TheSlowestFighterCrossesIt) { ExpectToCross(kSlowest); }
TEST_P(ChunkTest, TheLargestFighterCrossesIt) { ExpectToCross(kLargest); }

TEST_P(ChunkTest, EnemiesStartOnOpenGroundAndCrossItBothWays) {
    Play("difficultyCampaign: Easy\nsections: [" + Waiting(Path(), 999) + "]");
    ExpectMarkersOnOpenGround();
    if (IsEscape()) return;  // Only the hero has to get through one.
    for (int seed = 1; seed <= SeedCount(); ++seed) {
        SCOPED_TRACE(fmt::format("seed {}", seed));
        if (seed > 1) {
            World::Settings().seed = seed;
            Relaunch();
            Play("difficultyCampaign: Easy\nsections: [" + Waiting(Path(), 999) + "]");
        }
        // A locked door holds all but its keeper, who opens it for good as he comes out; the props' tests pin that.
        for (const Ref<DoorBuilding>& door : Scenes::FindAll<DoorBuilding>()) door->SetIsLocked(false);
        Hero()->isInvicible = true;
        for (const char* enemy : {"enemies/nipper", "enemies/bulwark"}) {
            ExpectToArrive(enemy, Length() - 6, 8);
            ExpectToArrive(enemy, 8, Length() - 6);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Shipped, ChunkTest, testing::ValuesIn(ChunkNames()),
                         [](const auto& each) { return each.param; });

}  // namespace
}  // namespace tt
