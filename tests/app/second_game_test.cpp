#include "engine/storage/files.h"
#include "engine/storage/folder_lock.h"

#include <sys/wait.h>

#include <cstdio>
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

    const std::string command = fmt::format("timeout 60 {} --data-dir {} 2>&1", TT_GAME_PROGRAM, data.string());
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
