/*
 * Takes stored data through its layers: records to and from JSON, encryption and Base64, whole
 * files, and the preferences that are kept in one of those files. The tests share a data folder
 * that outlives a relaunch, so relaunching shows what really reached the disk. Files are written
 * to a draft named with ".tmp" first, and several tests put an obstacle at that name to make a
 * write fail. The last test replaces the clock to check calendar arithmetic.
 */
#include "engine/storage/cipher.h"
#include "engine/storage/clock.h"
#include "engine/storage/files.h"
#include "engine/storage/json.h"
#include "engine/storage/preferences.h"
#include "engine/storage/set_aside.h"
#include "journey/forbid.h"
#include "support/child_process.h"
#include "support/world_test.h"

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

namespace tt {
namespace {

using StorageTest = WorldTest;

enum class Size { Small, Large };

// Covers one field of each kind a record may meet here, including an enum, which is stored as its
// number, and a list of its own type. Fields absent from the text keep the defaults given here.
struct Crate {
    bool isOpen = false;
    float _weight = 0;
    Size size = Size::Small;
    std::string label = "none";
    std::vector<Shared<Crate>> inside;

    TT_RECORD(Crate, isOpen, _weight, size, label, inside)
};

TEST_F(StorageTest, JsonKeepsTheDeclaredNamesAndOrder) {
    const std::string text = R"({"isOpen":true,"_weight":0.1,"size":1,"label":"é\"","inside":[)"
                             R"({"isOpen":false,"_weight":0.0,"size":0,"label":"none","inside":[]}]})";
    // The float 0.1f must be written as 0.1, not with the digits it gains as a double, and the
    // nested crate is written in place.
    EXPECT_EQ(ToJson(Crate{true, 0.1f, Size::Large, "é\"", {MakeShared<Crate>()}}), text);
    EXPECT_EQ(ToJson(FromJson<Crate>(text).value()), text);
    EXPECT_EQ(FromJson<Crate>(R"({"unknown":1,"_weight":2,"label":null})").value()._weight, 2);
}

TEST_F(StorageTest, JsonRefusesWhatDoesNotFit) {
    // In turn: no text, a list at the root, a text cut short, a number for a bool, a number too
    // large for an int, a number where a crate belongs, and nesting so deep that unlimited
    // recursion could exhaust the stack.
    for (const std::string& text :
         {std::string(), std::string("[]"), std::string("{\"isOpen\":tr"), std::string(R"({"isOpen":1})"),
          std::string(R"({"size":99999999999})"), std::string(R"({"inside":[3]})"), std::string(100'000, '[')}) {
        EXPECT_FALSE(FromJson<Crate>(text)) << text.substr(0, 40);
    }
}

TEST_F(StorageTest, TheCipherAgreesWithTheOpensslCommand) {
    const Cipher zeros;
    EXPECT_EQ(ToBase64(zeros.Encrypt("tooth and tremor")), "HK9ZYTzam14dQLseQdVuaTyw/n66zBMEYKsThYsYVSw=");
    EXPECT_EQ(zeros.Decrypt(FromBase64("HK9ZYTzam14dQLseQdVuaTyw/n66zBMEYKsThYsYVSw=\n").value()), "tooth and tremor");
    EXPECT_FALSE(zeros.Decrypt("not whole blocks!"));
    // These fail for a length that is not a multiple of four, padding before the end, nothing but
    // padding, and characters outside the alphabet.
    for (const char* text : {"abc", "a=bc", "ab=c", "====", "{\"\"}"}) EXPECT_FALSE(FromBase64(text)) << text;
}

TEST_F(StorageTest, AFailedWriteLeavesTheOldFile) {
    const std::string path = World::Settings().dataDir + "/file";
    ASSERT_TRUE(Files::Write(path, "old"));
    // A folder at the draft's name makes the write fail before the real file has been touched.
    Files::CreateFolder(path + ".tmp");
    EXPECT_FALSE(Files::Write(path, "new"));
    EXPECT_EQ(Files::Read(path), "old");
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("Cannot write")));
}

// Whatever stands at the draft's name is never written through: not a link, nor a second name of another file.
TEST_F(StorageTest, AWriteMakesANewDraftAndNeverWritesThroughWhatIsThere) {
    const std::string folder = World::Settings().dataDir, path = folder + "/file", other = folder + "/other";
    // The unary plus turns both lambdas into plain function pointers, giving the list a single
    // element type.
    for (const auto plant : {+[](const char*to, const char*at) { return symlink(to, at); },
                             +[](const char*to, const char*at) { return link(to, at); }}) {
        ASSERT_TRUE(Files::Write(other, "precious"));
        ASSERT_EQ(plant(other.c_str(), (path + ".tmp").c_str()), 0);
        EXPECT_TRUE(Files::Write(path, "new"));
        EXPECT_EQ(Files::Read(other), "precious");
        EXPECT_EQ(Files::Read(path), "new");
        // symlink_status does not follow links, so this would notice if the planted link itself
        // had been moved to the final name.
        EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(path)));
        EXPECT_FALSE(Files::Exists(path + ".tmp"));
        std::filesystem::remove(other);
    }
}

// A pipe would otherwise keep the game waiting for a writer that never comes.
TEST_F(StorageTest, OnlyPlainFilesAreReadAndReadingNeverWaits) {
    const std::string folder = World::Settings().dataDir;
    ASSERT_EQ(mkfifo((folder + "/pipe").c_str(), 0600), 0);
    Files::CreateFolder(folder + "/folder");
    Files::Write(folder + "/big", std::string(2000, 'x'));
    // The reads run in a child process with a time limit, so one that blocks on the pipe fails
    // this test instead of hanging the whole run.
    const std::optional<int> refused = ExitCodeWithin(
        [&] {
            // The size limit is inclusive: 2000 bytes are refused at 1999 and read at 2000.
            return !Files::Read(folder + "/pipe") && !Files::Read(folder + "/folder") &&
                           !Files::Read(folder + "/big", 1999) && Files::Read(folder + "/big", 2000)
                       ? 0
                       : 1;
        },
        std::chrono::seconds(5));
    EXPECT_EQ(refused, 0) << "nothing when reading the pipe waits";
}

TEST_F(StorageTest, PreferencesLastAndADamagedStoreMeansDefaults) {
    Preferences::SetFloat("volume", 0.25f);
    Preferences::SetFloat("name", 1.5f);
    Relaunch();
    EXPECT_EQ(Preferences::GetFloat("volume", 1), 0.25f);
    // A stored 1.5 is no integer, so the default is returned rather than a rounded value.
    EXPECT_EQ(Preferences::GetInt("name", 3), 3);

    const std::string path = World::Settings().dataDir + "/preferences.json";
    for (const std::string damaged : {"{\"volume\":0.2", "[]"}) {
        Files::Write(path, damaged);
        Relaunch();
        EXPECT_EQ(Preferences::GetFloat("volume", 1), 1);
        Preferences::SetFloat("volume", 0.5f);
        Preferences::Save();
        EXPECT_EQ(Files::Read(path + ".damaged"), damaged) << "kept for a closer look";
        // Clears the name for the next pass; while it is taken, a further damaged file is kept
        // under another name, such as ".damaged2".
        std::filesystem::remove(path + ".damaged");
    }
}

// The store holds more than settings: the secret fighter's portal, for one.
TEST_F(StorageTest, APreferenceThatCannotBeWrittenIsTriedAgainNowAndThenUntilItIs) {
    const std::string path = World::Settings().dataDir + "/preferences.json";
    // The folder is given something inside it, because a plain remove would succeed on an empty
    // one and clear the way for the draft.
    Files::CreateFolder(path + ".tmp/obstacle");
    Preferences::SetInt("IsRidazOpened", 1);
    // One error in nine seconds means that the next try is still to come; it falls within the two
    // seconds run after the obstacle has gone.
    Run(9);
    EXPECT_TRUE(Preferences::IsUnwritten());
    EXPECT_EQ(Files::Read(path), std::nullopt);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("Cannot write"))) << "one try, not one a frame";

    std::filesystem::remove_all(path + ".tmp");
    Run(2);
    EXPECT_FALSE(Preferences::IsUnwritten());
    EXPECT_EQ(Files::Read(path), R"({"IsRidazOpened":1})");
}

TEST_F(StorageTest, APreferenceThatCannotBeWrittenIsTriedAgainOnQuitting) {
    const std::string path = World::Settings().dataDir + "/preferences.json";
    Files::CreateFolder(path + ".tmp/obstacle");
    Preferences::SetInt("IsRidazOpened", 1);
    Frame();
    EXPECT_TRUE(Preferences::IsUnwritten());
    std::filesystem::remove_all(path + ".tmp");
    Relaunch();
    EXPECT_EQ(Preferences::GetInt("IsRidazOpened"), 1);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("Cannot write")));
}

// That is no damage: what the store holds is unknown, so it stays as it is, and comes back once it may be opened.
TEST_F(StorageTest, PreferencesThatMayNotBeOpenedAreLeftAsTheyAre) {
    const std::string path = World::Settings().dataDir + "/preferences.json";
    Preferences::SetInt("IsRidazOpened", 1);
    Preferences::Save();
    const std::optional<std::string> before = Files::Read(path);
    journey::Forbid(path, true);
    Relaunch();
    EXPECT_EQ(Preferences::GetInt("IsRidazOpened"), 0);
    // Neither this change nor the save may reach the file: writing 0 would destroy the 1 that is
    // there but cannot be read. The last relaunch has to find that 1 again.
    Preferences::SetInt("IsRidazOpened", 0);
    Preferences::Save();
    EXPECT_FALSE(Preferences::IsUnwritten()) << "the disk is not to blame";
    EXPECT_THAT(SetAside::Untold(), testing::ElementsAre(SetAside::Kept{path, ""}));
    Relaunch();
    journey::Forbid(path, false);

    EXPECT_EQ(Files::Read(path), before);
    EXPECT_FALSE(Files::Exists(path + ".damaged"));
    Relaunch();
    EXPECT_EQ(Preferences::GetInt("IsRidazOpened"), 1);
}

// A game that ends before it has told the player still tells them at its next start.
TEST_F(StorageTest, TheNewsOfASetAsideFileLastsUntilItHasBeenTold) {
    const std::string path = World::Settings().dataDir + "/file";
    Files::Write(path, "damaged");
    SetAside::Keep(path);
    // Relaunching before asking proves that the news itself is kept on disk.
    Relaunch();
    const std::vector<SetAside::Kept> untold = SetAside::Untold();
    EXPECT_THAT(untold, testing::ElementsAre(SetAside::Kept{path, path + ".damaged"}));
    SetAside::Told(untold);
    Relaunch();
    EXPECT_THAT(SetAside::Untold(), testing::IsEmpty());

    Files::Write(path, "damaged again");
    SetAside::Keep(path);
    std::filesystem::remove(path + ".damaged2");
    Relaunch();
    EXPECT_THAT(SetAside::Untold(), testing::IsEmpty()) << "a refuge that has been taken away needs no telling";
}

TEST_F(StorageTest, TheClockIsInjectedAndKnowsTheCalendar) {
    World::Settings().clock = [] { return Clock::FromCalendar({2028, 2, 28, 23, 59, 58}).value(); };
    // Today is the midnight that began the 28th, not the current moment, so a day later is hour 0
    // of the 29th, 2028 being a leap year.
    const CalendarTime tomorrow = Clock::ToCalendar(Clock::Today() + std::chrono::days(1));
    EXPECT_EQ(std::tuple(tomorrow.month, tomorrow.day, tomorrow.hour), std::tuple(2, 29, 0));
    EXPECT_FALSE(Clock::FromCalendar({2027, 2, 29}));
    // Cut to eight bits, 257 would become 1 and pass for January, so the range must be checked
    // first.
    EXPECT_FALSE(Clock::FromCalendar({2027, 257, 1}));
}

}  // namespace
}  // namespace tt
