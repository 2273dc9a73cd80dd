// Commands that watch the screen and let time pass.

#include <algorithm>
#include <utility>

#include "journey/command.h"
#include "journey/sight.h"

namespace tt::journey {
namespace {

constexpr float kDefaultPatience = 10;
/// Pixels a frame. A button that is still sliding in faster would be gone from under the finger.
constexpr float kStill = 2;

bool Shows(const std::string& name) { return !FindAll(name).empty(); }

/// The patience is the argument after `last`.
void Await(Run& run, const Arguments& arguments, std::string_view otherwise, const std::function<bool()>& holds,
           size_t last = 0) {
    // In "until NAME [SECONDS]" the patience is argument 1. "until-at-least" has a number in
    // between and passes 1 as `last`, so its patience is argument 2.
    const float seconds = arguments.NumberOr(last + 1, kDefaultPatience);
    if (!run.WaitUntil(holds, seconds)) {
        throw Failure(fmt::format("\"{}\" {} within {} s", arguments.Word(0), otherwise, seconds));
    }
}

const Command kWait("wait SECONDS", [](Run& run, const Arguments& arguments) { run.Wait(arguments.Number(0)); });

const Command kUntil("until NAME [SECONDS]", [](Run& run, const Arguments& arguments) {
    Await(run, arguments, "did not show", [&] { return Shows(arguments.Word(0)); });
});

const Command kUntilNo("until-no NAME [SECONDS]", [](Run& run, const Arguments& arguments) {
    Await(run, arguments, "did not go", [&] { return !Shows(arguments.Word(0)); });
});

const Command kUntilAtLeast("until-at-least NAME NUMBER [SECONDS]", [](Run& run, const Arguments& arguments) {
    const std::string& pattern = arguments.Word(0);
    // Checked before the wait, so that a mistaken pattern fails at once and not after the whole
    // patience.
    if (pattern.find('#') == std::string::npos) throw Failure(fmt::format("\"{}\" has no # for the number", pattern));
    const float least = arguments.Number(1);
    const std::string otherwise = fmt::format("did not show {} or more", least);
    const auto reached = [&] {
        // One number is enough: if 3 and 12 show, a least of 10 is reached.
        return std::ranges::any_of(NumbersShown(pattern),
                                   [&](long number) { return static_cast<float>(number) >= least; });
    };
    Await(run, arguments, otherwise, reached, 1);
});

const Command kUntilTappable("until-tappable NAME [SECONDS]", [](Run& run, const Arguments& arguments) {
    // Lives outside the condition so that one check can compare with the one before.
    std::optional<Sighting> latest;
    Await(run, arguments, "could not be tapped", [&] {
        // Stores the new sighting and hands back the previous one, so the first check cannot
        // succeed. A control that vanishes leaves `latest` empty, and the comparison starts over.
        // A move of 1.5 pixels between checks passes, one of 3 does not.
        const std::optional<Sighting> before = std::exchange(latest, FindTappable(arguments.Word(0)));
        return before && latest && distance(before->point, latest->point) < kStill;
    });
});

// Judges the present moment only and lets no time pass, unlike `until`.
const Command kExpect("expect NAME", [](Run&, const Arguments& arguments) {
    if (!Shows(arguments.Word(0))) throw Failure(fmt::format("\"{}\" does not show", arguments.Word(0)));
});

const Command kExpectNo("expect-no NAME", [](Run&, const Arguments& arguments) {
    if (Shows(arguments.Word(0))) throw Failure(fmt::format("\"{}\" shows", arguments.Word(0)));
});

const Command kShot("shot FILE", [](Run& run, const Arguments& arguments) { run.Shot(arguments.Word(0)); });

const Command kTexts("texts", [](Run&, const Arguments&) {
    // The quotes make spaces at either end of a text visible.
    for (const std::string& text : VisibleTexts()) fmt::print("\"{}\"\n", text);
});

}  // namespace
}  // namespace tt::journey
