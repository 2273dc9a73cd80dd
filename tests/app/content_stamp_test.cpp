#include "app/content_stamp.h"

#include "engine/scene/world.h"
#include "engine/storage/files.h"
#include "support/child_process.h"

#include <fmt/format.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

namespace tt {
namespace {

namespace fs = std::filesystem;

class ContentStampTest : public testing::Test {
protected:
    void SetUp() override {
        fs::remove_all(_folder);
        for (const char* folder : {"content/menus", "baked/art", "data", "elsewhere"})
            fs::create_directories(_folder / folder);
        Write("content/menus/main.yaml", "position: [1, 2]\n");
        Write("baked/art/kit.atlas", "sheet 1\n");
        _world.contentDir = (_folder / "content").string();
        _world.bakedDir = (_folder / "baked").string();
        _world.dataDir = (_folder / "data").string();
    }
    void TearDown() override { fs::remove_all(_folder); }

    /// Keeps the file's time of change, as a copy that keeps times or a restore from an archive does.
    void Write(const std::string& name, const std::string& text) {
        const fs::path path = _folder / name;
        std::error_code absent;
        const fs::file_time_type time = fs::last_write_time(path, absent);
        ASSERT_TRUE(Files::Write(path.string(), text));
        if (!absent) fs::last_write_time(path, time);
    }
    std::string Stamp() const { return Files::Read((_folder / "data/content.checked").string()).value_or("none"); }

    // Tests run side by side, each in a folder of its own.
    const fs::path _folder = fs::temp_directory_path() / fmt::format("tooth-and-tremor-stamp-{}", getpid());
    WorldSettings _world;
};

// Each edit keeps the file's size and time, so only what the files hold can tell that anything changed.
TEST_F(ContentStampTest, AFingerprintChangesWithWhatAnyFileTheGameLoadsHolds) {
    fs::create_symlink(_folder / "elsewhere", _folder / "content/linked");
    Write("elsewhere/rig.yaml", "type: Object\n");
    const std::string first = ContentFingerprint(_world);
    EXPECT_EQ(ContentFingerprint(_world), first);
    for (const auto& [name, text] : {std::pair{"content/menus/main.yaml", "position: [1, 3]\n"},
                                     {"elsewhere/rig.yaml", "type: Objecz\n"},
                                     {"baked/art/kit.atlas", "sheet 2\n"}}) {
        SCOPED_TRACE(name);
        const std::string before = ContentFingerprint(_world);
        Write(name, text);
        EXPECT_NE(ContentFingerprint(_world), before);
    }
}

// A file that holds a mistake after an edit that kept its size and time is checked, and refused.
TEST_F(ContentStampTest, AnEditThatKeepsSizeAndTimeIsCheckedAgain) {
    EXPECT_NO_THROW(RefuseFaultyContentOnce(_world));
    EXPECT_EQ(Stamp(), ContentFingerprint(_world));
    Write("content/menus/main.yaml", "position: [1, x]\n");
    EXPECT_THROW(RefuseFaultyContentOnce(_world), std::runtime_error);
}

// Whatever stands at the stamp's name, a start neither waits for it, nor reads it whole, nor writes through it.
TEST_F(ContentStampTest, TheStampIsReadAndWrittenAsTheSavesAre) {
    const std::string stamp = (_folder / "data/content.checked").string();
    const std::string outside = (_folder / "elsewhere/precious").string();
    Files::Write(outside, "precious");
    const std::function<void()> plants[] = {
        [&] { ASSERT_EQ(mkfifo(stamp.c_str(), 0600), 0); },
        [&] { fs::create_symlink("/dev/zero", stamp); },
        [&] { fs::create_symlink(outside, stamp); },
        [&] {
            Files::Write(stamp, "");
            fs::resize_file(stamp, std::uintmax_t{1} << 34);  // Sparse: only a reader that takes it whole pays.
        },
    };
    for (std::size_t plant = 0; plant < std::size(plants); ++plant) {
        SCOPED_TRACE(plant);
        fs::remove(stamp);
        plants[plant]();
        const std::optional<int> start = ExitCodeWithin(
            [&] {
                RefuseFaultyContentOnce(_world);
                return Files::Read(stamp) == ContentFingerprint(_world) ? 0 : 1;
            },
            std::chrono::seconds(10));
        EXPECT_EQ(start, 0) << "nothing when the start waits, or reads without end";
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(stamp)));
        EXPECT_EQ(Files::Read(outside), "precious");
    }
}

// The install checks what it ships, so a new player's first start need not; a changed file is still checked.
TEST_F(ContentStampTest, TheInstallVouchesForTheContentAsItShipsIt) {
    VouchForContent(_world);
    EXPECT_EQ(Files::Read((_folder / "baked/content.checked").string()), ContentFingerprint(_world));
    EXPECT_NO_THROW(RefuseFaultyContentOnce(_world));
    EXPECT_EQ(Stamp(), "none") << "nothing to remember";
    Write("content/menus/main.yaml", "position: [1, x]\n");
    EXPECT_THROW(RefuseFaultyContentOnce(_world), std::runtime_error);
    EXPECT_THROW(VouchForContent(_world), std::runtime_error);
}

// The shipped content passes, so its stamp is written, and a start that finds the stamp whole checks nothing more.
TEST(ContentStamp, ACleanCheckOfTheShippedContentLeavesItsStamp) {
    const fs::path data = fs::temp_directory_path() / "tooth-and-tremor-shipped-stamp";
    fs::remove_all(data);
    const WorldSettings shipped{.contentDir = TT_CONTENT_DIR, .bakedDir = TT_BAKED_DIR, .dataDir = data.string()};
    EXPECT_NO_THROW(RefuseFaultyContentOnce(shipped));
    EXPECT_EQ(Files::Read((data / "content.checked").string()), ContentFingerprint(shipped));
    fs::remove_all(data);
}

}  // namespace
}  // namespace tt
