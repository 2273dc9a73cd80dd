// Shows that wherever the game has got to, a player can still get back to the main menu.

#include "journey/command.h"
#include "journey/sight.h"

namespace tt::journey {
namespace {

/// Long enough to sit through a video, or a duel between two computers.
constexpr int kMostTaps = 200;
constexpr float kSecondsPerTap = 0.6f;
/// Some pop-ups and pages have only a way onwards.
constexpr float kAnyControlShare = 0.15f;

constexpr std::array kWaysOut{"Home", "HOME", "GIVE UP", "Close", "OK", "DONE", "Back", "SKIP", "Pause Button"};

std::optional<Sighting> NextControl(Run& run) {
    if (run.Dice().Value() > kAnyControlShare) {
        for (const char* name : kWaysOut) {
            if (std::optional<Sighting> control = FindTappable(name)) return control;
        }
    }
    const std::vector<Sighting> controls = TappableControls();
    return controls.empty() ? std::nullopt : std::optional(run.Pick(controls));
}

void Tap(Run& run, Vec2 point) {
    const FingerId finger = run.NewFinger();
    InputFeed::FingerDown(finger, point);
    run.Frame();
    InputFeed::FingerUp(finger, point);
}

const Command kGoHome("go-home", [](Run& run, const Arguments&) {
    for (int taps = 0; taps < kMostTaps; ++taps) {
        run.Wait(kSecondsPerTap);
        if (FindTappable("CAMPAIGN") && FindTappable("VERSUS")) return;
        if (const std::optional<Sighting> control = NextControl(run)) Tap(run, control->point);
    }
    throw Failure("there is no way back to the main menu");
});

}  // namespace
}  // namespace tt::journey
