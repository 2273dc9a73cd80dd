/*
 * Gives each test a world of its own on a throwaway data folder, and moves time in whole frames.
 */
#include "support/world_test.h"

#include <cstdlib>
#include <filesystem>

namespace tt {

WorldTest::WorldTest() : _dataDir(std::filesystem::temp_directory_path() / "tooth-and-tremor-test-XXXXXX") {
    EXPECT_NE(mkdtemp(_dataDir.data()), nullptr);
    _world = std::make_unique<World>(
        WorldSettings{.contentDir = TT_CONTENT_DIR, .bakedDir = TT_BAKED_DIR, .dataDir = _dataDir});
}

WorldTest::~WorldTest() {
    // The world goes first, so that errors from its shutdown can still reach the log before it is
    // checked.
    _world.reset();
    std::error_code ignored;
    std::filesystem::remove_all(_dataDir, ignored);
    EXPECT_THAT(_log.errors, testing::IsEmpty()) << "errors were logged";
}

void WorldTest::AddContent(const std::string& path, const std::string& yaml) {
    World::Settings().contentOverrides[path] = yaml;
}

Ref<Object> WorldTest::Spawn(const std::string& yaml) {
    const std::string path = "test/spawned_" + std::to_string(++_spawned);
    AddContent(path, yaml);
    return Instantiate(Content::Load<Object>(path));
}

void WorldTest::Run(float seconds) {
    for (int frames = RoundToInt(seconds / kFrame); frames > 0; --frames) Frame();
}

bool WorldTest::RunUntil(const std::function<bool()>& condition, float seconds) {
    for (int frames = RoundToInt(seconds / kFrame); frames > 0 && !condition(); --frames) Frame();
    // Asked once more after the loop, so a condition may be called twice with no frame between and
    // must bear it; with 0 seconds it is still asked once.
    return condition();
}

void WorldTest::Relaunch() {
    // Copied before the reset, since the settings go with the world.
    WorldSettings settings = World::Settings();
    _world.reset();
    _world = std::make_unique<World>(std::move(settings));
}

}  // namespace tt
