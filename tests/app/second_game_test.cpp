#include "engine/storage/files.h"
#include "engine/storage/folder_lock.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace tt {
namespace {

namespace fs = std::filesystem;

/// Every name below the folder, with the size of what its file holds.
std::map<std::string, std::size_t> Contents(const fs::path& folder) {
    std::map<std::string, std::size_t> contents;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        contents[fs::relative(entry.path(), folder).string()] = Files::Read(entry.path().string()).value_or("").size();
    }
    return contents;
}

// Two games on one folder would each overwrite the other's progress: the second says so and stops, having written
// nothing, and the first plays on.
TEST(SecondGame, OnTheSameDataFolderSaysSoAndStopsWithoutWriting) {
    const fs::path data = fs::temp_directory_path() / "tooth-and-tremor-second-game";
    fs::remove_all(data);
    const FolderLock first(data.string());
    ASSERT_TRUE(first.IsHeld());
    Files::CreateFolder((data / "Saves").string());
    Files::Write((data / "Saves/campaign.json").string(), "progress of the first game");
    const auto before = Contents(data);

    // With no display at hand the line is all that the second game can give.
    const std::string command = fmt::format("env -u DISPLAY -u WAYLAND_DISPLAY timeout 60 {} --data-dir {} 2>&1",
                                            TT_GAME_PROGRAM, data.string());
    FILE* const second = popen(command.c_str(), "r");
    ASSERT_TRUE(second);
    std::string said;
    for (char block[512]; const std::size_t size = fread(block, 1, sizeof block, second);) said.append(block, size);
    const int status = pclose(second);

    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << said;
    EXPECT_EQ(said, fmt::format("tooth-and-tremor: another game is already using the data folder {}; close that one "
                                "first, or give this one a folder of its own with --data-dir\n",
                                data.string()));
    EXPECT_EQ(Contents(data), before);
    EXPECT_EQ(Files::Read((data / "Saves/campaign.json").string()), "progress of the first game");
    fs::remove_all(data);
}

// Started from a desktop menu, the game has no terminal for its line: it shows the reason in a box on the display.
TEST(SecondGame, WithoutATerminalShowsWhyItStopsInABox) {
    if (std::system("command -v Xvfb >/dev/null && command -v xdotool >/dev/null") != 0) {
        GTEST_SKIP() << "needs Xvfb and xdotool";
    }
    const fs::path data = fs::temp_directory_path() / "tooth-and-tremor-second-game-box";
    fs::remove_all(data);
    const FolderLock first(data.string());
    ASSERT_TRUE(first.IsHeld());
    const fs::path log = data / "box.log";
    // A display of its own, the second game on it with its errors in a file, and a look for a window of its title:
    // the game's own window never opens, so only the box can be it. The display server picks a free number and says
    // it once it is ready; one that never comes up is this machine's trouble, not the game's, and skips the test.
    const std::string script = fmt::format(
        "Xvfb -displayfd 3 -nolisten tcp 3>{0} >/dev/null 2>&1 & screen=$!; "
        "for try in $(seq 200); do [ -s {0} ] && break; sleep 0.1; done; "
        "[ -s {0} ] || {{ kill $screen; wait $screen; exit 77; }}; export DISPLAY=:$(cat {0}); "
        "timeout 90 {1} --data-dir {2} 2>{3} </dev/null & game=$!; found=1; "
        "for try in $(seq 300); do "
        "  for window in $(xdotool search --onlyvisible --class '' 2>/dev/null); do "
        "    [ \"$(xdotool getwindowname $window 2>/dev/null)\" = 'Tooth and Tremor' ] && found=0; "
        "  done; [ $found = 0 ] && break; kill -0 $game 2>/dev/null || {{ found=2; break; }}; sleep 0.2; "
        "done; kill $game 2>/dev/null; wait $game; kill $screen; wait $screen; exit $found",
        (data / "display").string(), TT_GAME_PROGRAM, data.string(), log.string());
    const int status = std::system(script.c_str());
    if (WIFEXITED(status) && WEXITSTATUS(status) == 77) GTEST_SKIP() << "the display server did not come up";
    ASSERT_TRUE(WIFEXITED(status)) << status;
    EXPECT_NE(WEXITSTATUS(status), 2) << "the game stopped without a box, or its box went at once";
    EXPECT_NE(WEXITSTATUS(status), 1) << "the game waited, but no window of its title showed in a minute";
    EXPECT_THAT(Files::Read(log.string()).value_or(""), testing::HasSubstr("another game is already using"));
    fs::remove_all(data);
}

TEST(SecondGame, FindsTheFolderFreeOnceTheFirstHasGone) {
    const fs::path data = fs::temp_directory_path() / "tooth-and-tremor-folder-lock";
    fs::remove_all(data);
    {
        const FolderLock first(data.string());
        EXPECT_TRUE(first.IsHeld());
        EXPECT_THROW(FolderLock{data.string()}, std::runtime_error);
    }
    const FolderLock next(data.string());
    EXPECT_TRUE(next.IsHeld());
    fs::remove_all(data);
}

}  // namespace
}  // namespace tt
