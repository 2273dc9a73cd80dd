/*
 * Plays short journey scripts against a small scene of its own and checks how each ends. Try
 * writes the script to a temporary folder, puts the scene in among the content and hands both to
 * Play. A script that is played and does not hold comes back as text in the outcome's failure,
 * while one that cannot be read throws Failure. The probe component puts the launch count, the day
 * and the touch setting on the screen, where scripts can match them.
 */
#include <filesystem>

#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "engine/ui/text.h"
#include "journey/command.h"
#include "journey/play.h"
#include "support/world_test.h"

namespace tt::journey {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

/// Shows how often the game was launched, the day of the month and whether there is a touch screen.
class JourneyProbe : public Component {
public:
    // A logged error fails a script unless expect-error or allow-error names it, and the Fault
    // button triggers this one.
    void Complain() { Log::Error("the probe complains"); }

protected:
    // Preferences outlive a relaunch within one script, so the count tells the second launch from
    // the first.
    void OnStart() override { Preferences::SetInt("launches", Preferences::GetInt("launches") + 1); }
    void OnFrame() override {
        // Written anew each frame, so a script that moves the clock or turns touch off sees the
        // change.
        Get<Text>()->text = fmt::format("launch {} day {} touch {}", Preferences::GetInt("launches"),
                                        Clock::ToCalendar(Clock::Now()).day, Input::HasTouchScreen());
    }

    TT_DESCRIBE(JourneyProbe, Component, Complain)
};
TT_REGISTER(JourneyProbe)

constexpr const char* kScene = R"(
children:
  Canvas:
    Canvas: {}
    children:
      Probe: {Text: {align: Top}, JourneyProbe: {}}
      Faded: {Text: {text: FADED}, CanvasGroup: {alpha: 0}}
      Away: {Rect: {at: [5000, 0]}, Text: {text: AWAY}}
      Volume: {extends: ui/slider, Rect: {anchor: Left}}
      Open:
        extends: ui/button
        $Label: {Text: {text: "<color=red>OPEN</color>\nIT"}}
        Button: {onClick: {to: $Dialog, call: SetActive, with: true}}
      Fault: {extends: ui/button, Rect: {anchor: Bottom}, Button: {onClick: {to: $Probe, call: Complain}}}
      Dialog: {extends: ui/shade, active: false, children: {Close: {}}}
)";

// Gives each test a folder of its own for scripts, pictures and saved data, and removes it
// afterwards.
class JourneyTest : public testing::Test {
protected:
    // mkdtemp replaces the six X's inside the string itself, so folder holds the real name from
    // here on.
    JourneyTest() { EXPECT_NE(mkdtemp(folder.data()), nullptr); }
    ~JourneyTest() override { fs::remove_all(folder); }

    Outcome Try(const std::string& script, std::uint64_t seed = 1, const std::string& dataDir = "") {
        Files::Write(folder + "/start.journey", "first-scene probe  # instead of the menu\n");
        Files::Write(folder + "/test.journey", "include start.journey\n" + script);
        Options options{
            .world = {.contentDir = TT_CONTENT_DIR, .bakedDir = TT_BAKED_DIR, .dataDir = dataDir, .seed = seed},
            .screenSize = {320, 180},
            .outDir = folder};
        // The scene exists only as this override; first-scene probe in start.journey finds it
        // under this name.
        options.world.contentOverrides["scenes/probe"] = kScene;
        return Play(folder + "/test.journey", options);
    }

    std::string folder = fs::temp_directory_path() / "tooth-and-tremor-test-XXXXXX";
};

// The label's colour tags are dropped and its line break matches a space, so it reads OPEN IT.
// Text that is fully faded or off the screen does not count as shown, though the faded object is
// still found by name. Once open, the dialog covers Fault, so a tap there logs nothing.
TEST_F(JourneyTest, ScriptsThatHoldPass) {
    for (const char* script : {
             "expect-no Dialog\ntap \"OPEN IT\"\nuntil Canvas/Close 0",
             "expect-no FADED\nexpect-no AWAY\nexpect Faded",
             "tap \"OPEN*\"\ntap Fault  # covered, so that nothing complains",
             "expect-error complains\ntap Fault",
             "expect \"launch 1 day 15 touch true\"\nrelaunch\nkeyboard-only on\nexpect \"launch 2 * false\"",
             // NOLINTNEXTLINE(bugprone-suspicious-missing-comma): one script, in two pieces.
             "clock 2027-01-31T23:59:58\nexpect \"* day 31 *\"\nuntil \"* day 1 *\" 3\nskip-hours 48\nuntil \"* day 3 "
             "*\"",
             "until-at-least \"* day # *\" 15 0\nrelaunch\nuntil-at-least \"launch # *\" 1 0",
             "wins 0 0  # nothing was played out",
         }) {
        EXPECT_EQ(Try(script).failure, "") << script;
    }
}

TEST_F(JourneyTest, AFailureNamesTheLineListsTheTextsAndLeavesAPicture) {
    const std::string failure = Try("wait 1\nuntil \"YOU WIN\" 2").failure;
    EXPECT_THAT(failure, HasSubstr("test.journey:3: until \"YOU WIN\" 2"));
    EXPECT_THAT(failure, HasSubstr("\"OPEN IT\""));
    EXPECT_TRUE(fs::exists(folder + "/failure.png"));
}

TEST_F(JourneyTest, ScriptsThatDoNotHoldFail) {
    // Each script can be read and fails only when played, even "wait soon", whose argument is not
    // checked before. The day starts at 15, so waiting for 16 runs out of time.
    const std::pair<const char*, const char*> cases[] = {
        {"tap Fault", "the probe complains"},
        {"expect-error complains", "never logged"},
        {"expect-no Open", "\"Open\" shows"},
        {"tap Away", "not on the screen"},
        {"tap Open\nuntil-tappable Fault 1", "could not be tapped"},
        {"wait soon", "not a number"},
        {"until-at-least \"* day # *\" 16 1", "did not show 16 or more within 1 s"},
        {"until-at-least \"* day 15 *\" 1", "has no #"},
        {"wins 1 5", "0 of 0 matches were won"},
        {"duel versus/stages/* any any computer Hardest", "unknown difficulty Hardest"},
    };
    for (const auto& [script, reason] : cases) EXPECT_THAT(Try(script).failure, HasSubstr(reason));
}

TEST_F(JourneyTest, AMistypedScriptIsRefusedBeforeItIsPlayed) {
    for (const char* script : {"tpa Open", "tap", "tap A B", "tap \"Open", "include test.journey", "include absent"}) {
        EXPECT_THAT([&] { Try(script); }, testing::ThrowsMessage<Failure>(HasSubstr("test.journey:2"))) << script;
    }
}

// Random taps may hit the Fault button, so its error is allowed. Taking a picture must leave the
// hash alone, while another seed or another slider position must change it.
TEST_F(JourneyTest, TheHashFollowsSeedAndPlayButNotDrawing) {
    const std::string monkey = "allow-error complains\nmonkey 10\n";
    EXPECT_EQ(Try(monkey + "wait 1").stateHash, Try(monkey + "shot look\nwait 1").stateHash);
    EXPECT_NE(Try(monkey).stateHash, Try(monkey, 2).stateHash);
    EXPECT_NE(Try("drag Volume 50 0").stateHash, Try("drag Volume 60 0").stateHash);
}

// A file in the data folder that is larger than a save may be counts by its size, unread.
TEST_F(JourneyTest, TheHashReadsNoMoreOfAFileThanASaveMayHold) {
    // Plays with one file of the given size in the data folder, filled alike but for its last
    // byte. The folder is emptied first, so nothing saved by an earlier run enters the hash. The
    // size must be at least 1, as back needs a character.
    const auto hashWith = [&](std::size_t size, char last) {
        const std::string data = folder + "/data";
        fs::remove_all(data);
        fs::create_directories(data);
        std::string text(size, 'x');
        text.back() = last;
        Files::Write(data + "/save.json.damaged", text);
        return Try("wait 0.1", 1, data).stateHash;
    };
    // One byte over the limit the last character no longer counts, but the size still does. A file
    // of exactly the limit is still read, so there the last character matters.
    EXPECT_EQ(hashWith(Files::kLargestKept + 1, 'a'), hashWith(Files::kLargestKept + 1, 'b'));
    EXPECT_NE(hashWith(Files::kLargestKept + 1, 'a'), hashWith(Files::kLargestKept + 2, 'a'));
    EXPECT_NE(hashWith(Files::kLargestKept, 'a'), hashWith(Files::kLargestKept, 'b'));
}

}  // namespace
}  // namespace tt::journey
