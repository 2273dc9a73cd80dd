// Commands for what happens around the game: launches, the clock, the window and the log.

#include "engine/platform/leaving.h"
#include "journey/command.h"

namespace tt::journey {
namespace {

constexpr auto kSetUp = Command::Kind::SetUp;

void SetFirstScene(Run& run, const Arguments& arguments) { run.SetFirstScene(arguments.Word(0)); }
void SetClock(Run& run, const Arguments& arguments) { run.SetClock(ParseDate(arguments.Word(0))); }
// The command names the opposite of what the run stores: "on" takes the touch screen away.
void SetKeyboardOnly(Run& run, const Arguments& arguments) { run.SetTouchScreen(!arguments.Switch(0)); }
void ExpectError(Run& run, const Arguments& arguments) { run.AnnounceError(arguments.Word(0), true); }
void AllowError(Run& run, const Arguments& arguments) { run.AnnounceError(arguments.Word(0), false); }

void SkipHours(Run& run, const Arguments& arguments) {
    // Counts from the run's present time and rounds to whole seconds: 1.5 hours add 5400, while
    // 0.0001 hours come to 0.36 s and add nothing.
    run.SetClock(run.Now() + std::chrono::seconds(std::llround(arguments.Number(0) * 3600.0)));
}

const Command kFirstScene("first-scene SCENE", SetFirstScene, kSetUp);
const Command kClock("clock DATE", SetClock, kSetUp);
const Command kSkipHours("skip-hours HOURS", SkipHours, kSetUp);
const Command kKeyboardOnly("keyboard-only on|off", SetKeyboardOnly, kSetUp);
const Command kExpectError("expect-error TEXT", ExpectError, kSetUp);
const Command kAllowError("allow-error TEXT", AllowError, kSetUp);

// From here on the kind stays at its default, Play, because these commands deal with a game that
// is running.
const Command kRelaunch("relaunch", [](Run& run, const Arguments&) { run.Quit(); });

/// The game closes itself, as when the player leaves it from its menu; the next command launches it again.
const Command kUntilClosed("until-closed [SECONDS]", [](Run& run, const Arguments& arguments) {
    const float seconds = arguments.NumberOr(0, 10);
    // Quit below is reached only once the game has asked to leave; otherwise the Failure ends the
    // command first.
    if (!run.WaitUntil([] { return Leaving::IsRequested(); }, seconds)) {
        throw Failure(fmt::format("the game did not close within {} s", seconds));
    }
    run.Quit();
});

const Command kResize("resize WxH", [](Run& run, const Arguments& arguments) {
    run.Resize(ParseSize(arguments.Word(0)));
    // One frame passes so that the game has run at the new size before the next command acts.
    run.Frame();
});

// The suspension lasts beyond this command, so a script can do other things before it calls
// `resume`.
const Command kSuspend("suspend", [](Run& run, const Arguments&) {
    InputFeed::Suspend();
    run.Frame();
});

const Command kResume("resume", [](Run& run, const Arguments&) {
    InputFeed::Resume();
    run.Frame();
});

}  // namespace
}  // namespace tt::journey
