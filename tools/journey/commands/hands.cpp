// Commands for fingers and keys.

#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "journey/command.h"
#include "journey/sight.h"

namespace tt::journey {
namespace {

/// Long enough for physics steps to see a touch or a key.
constexpr float kTapSeconds = 0.05f;
constexpr float kSecondsBetweenTaps = 0.15f;
constexpr float kDragSeconds = 0.25f;

// `landing` stays where the finger came down and is the origin for slides, while `position`
// follows each move and is where the finger is lifted.
struct HeldFinger {
    FingerId id = 0;
    Vec2 landing;
    Vec2 position;
};

/// By the name of what each landed on.
struct HeldFingers : std::map<std::string, HeldFinger> {};

// The frame after the touch lets the game see the finger down before a move or a lift follows.
HeldFinger Land(Run& run, Vec2 point) {
    HeldFinger finger{run.NewFinger(), point, point};
    InputFeed::FingerDown(finger.id, point);
    run.Frame();
    return finger;
}

void Lift(Run& run, const HeldFinger& finger) {
    InputFeed::FingerUp(finger.id, finger.position);
    run.Frame();
}

void Tap(Run& run, Vec2 point) {
    const HeldFinger finger = Land(run, point);
    run.Wait(kTapSeconds);
    Lift(run, finger);
}

/// To the offset from its landing that the second and third arguments give in canvas units.
void Slide(Run& run, HeldFinger& finger, const Arguments& arguments) {
    const Vec2 scale = Screen::Size() / kDesignSize;
    const Vec2 from = finger.position;
    // The offset counts from the landing, not from the present position: repeating a slide moves
    // nothing, and "0 0" brings the finger back. The smaller scale serves both axes, so with
    // scales of 2 and 1.5 an offset of 100 becomes 150 pixels.
    const Vec2 to = finger.landing + Vec2(arguments.Number(1), arguments.Number(2)) * std::min(scale.x, scale.y);
    // At least one frame, so that a time of 0 still moves the finger and the division below is
    // sound.
    const int frames = std::max(1, RoundToInt(arguments.NumberOr(3, kDragSeconds) / Run::kFrame));
    for (int frame = 1; frame <= frames; ++frame) {
        finger.position = Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames));
        InputFeed::FingerMove(finger.id, finger.position);
        run.Frame();
    }
}

HeldFinger& FingerOn(const std::string& name) {
    auto& fingers = World::Local<HeldFingers>();
    if (!fingers.contains(name)) throw Failure(fmt::format("no finger holds \"{}\"", name));
    return fingers.at(name);
}

Key KeyOf(const Arguments& arguments) {
    const std::optional<Key> key = KeyNamed(arguments.Word(0));
    if (!key) throw Failure(fmt::format("there is no key \"{}\"", arguments.Word(0)));
    return *key;
}

const Command kTap("tap NAME", [](Run& run, const Arguments& arguments) { Tap(run, PlaceOf(arguments.Word(0))); });

const Command kTapAt("tap-at X Y", [](Run& run, const Arguments& arguments) {
    // X and Y are shares of the screen: 0.5 0.5 is its middle.
    Tap(run, Vec2(arguments.Number(0), arguments.Number(1)) * Screen::Size());
});

const Command kTapUntil("tap-until NAME GOAL SECONDS", [](Run& run, const Arguments& arguments) {
    // Unscaled time runs on while the game is paused or slowed, so the deadline is still reached.
    const float deadline = Time::UnscaledNow() + arguments.Number(2);
    // The goal is looked for before each tap, so one that already shows gets none. The target is
    // found afresh each time, and a round without it just waits.
    while (FindAll(arguments.Word(1)).empty()) {
        if (Time::UnscaledNow() > deadline)
            throw Failure(fmt::format("\"{}\" did not show in time", arguments.Word(1)));
        if (const std::optional<Sighting> target = FindTappable(arguments.Word(0))) Tap(run, target->point);
        run.Wait(kSecondsBetweenTaps);
    }
});

const Command kDrag("drag NAME RIGHT UP [SECONDS]", [](Run& run, const Arguments& arguments) {
    HeldFinger finger = Land(run, PlaceOf(arguments.Word(0)));
    Slide(run, finger, arguments);
    Lift(run, finger);
});

const Command kHold("hold NAME", [](Run& run, const Arguments& arguments) {
    const std::string& name = arguments.Word(0);
    auto& fingers = World::Local<HeldFingers>();
    // A second finger under the same name would overwrite the first, whose id is needed to lift
    // it.
    if (fingers.contains(name)) throw Failure(fmt::format("a finger already holds \"{}\"", name));
    fingers[name] = Land(run, PlaceOf(name));
});

const Command kSlide("slide NAME RIGHT UP [SECONDS]",
                     [](Run& run, const Arguments& arguments) { Slide(run, FingerOn(arguments.Word(0)), arguments); });

const Command kLift("lift NAME", [](Run& run, const Arguments& arguments) {
    // The finger is a reference into the map, so it is lifted before its entry is erased.
    Lift(run, FingerOn(arguments.Word(0)));
    World::Local<HeldFingers>().erase(arguments.Word(0));
});

// The key stays down after this command until something lets it go, such as `release`.
const Command kPress("press KEY", [](Run& run, const Arguments& arguments) {
    InputFeed::KeyDown(KeyOf(arguments));
    run.Frame();
});

const Command kRelease("release KEY", [](Run& run, const Arguments& arguments) {
    InputFeed::KeyUp(KeyOf(arguments));
    run.Frame();
});

const Command kKey("key KEY", [](Run& run, const Arguments& arguments) {
    InputFeed::KeyDown(KeyOf(arguments));
    run.Wait(kTapSeconds);
    InputFeed::KeyUp(KeyOf(arguments));
    run.Frame();
});

}  // namespace
}  // namespace tt::journey
