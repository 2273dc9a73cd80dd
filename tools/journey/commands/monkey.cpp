/*
 * Feeds random touches, key presses, suspensions and resizes to the game for a given time, and
 * prints how much of it was spent in a fight. On each frame the command lets the Monkey act and
 * then runs the game. A mood, changed now and then, steers which controls and keys are chosen. At
 * the end the input and the window are put back, so that later commands start from a known state.
 */
#include "engine/render/screen.h"
#include "engine/scene/scenes.h"
#include "journey/command.h"
#include "journey/sight.h"
#include "match/game_manager.h"

namespace tt::journey {
namespace {

// How often each thing happens, in times a second.
constexpr float kTouchRate = 4;
constexpr float kKeyRate = 3;
constexpr float kLetGoRate = 5;
constexpr float kWanderRate = 2;
constexpr float kSuspendRate = 0.02f;
constexpr float kResumeRate = 2;
constexpr float kResizeRate = 0.02f;
constexpr float kInspectionRate = 2;
constexpr float kMoodChangeRate = 0.1f;

constexpr size_t kMostFingers = 4;
/// The share of touches that aim at a control, and of key presses that are among those of play.
constexpr float kAimedShare = 0.75f;

constexpr std::string_view kPauseButton = "Pause Button";
constexpr std::array kKeysOfPlay{Key::Left, Key::Right, Key::Up, Key::Down, Key::A,     Key::S,
                                 Key::D,    Key::Q,     Key::W,  Key::F,    Key::Space, Key::Escape};
const std::array<glm::ivec2, 6> kScreens{
    {{1280, 720}, {1024, 768}, {2560, 1080}, {1920, 1200}, {320, 180}, {600, 900}}};

void RequireFinitePoses(const Object& object) {
    const Vec3 sum = object.LocalPosition() + object.LocalAngles() + object.LocalScale();
    // One test covers nine numbers: NaN or an infinity in any of them carries into the sum, and
    // infinities of opposite sign make NaN.
    if (!std::isfinite(sum.x + sum.y + sum.z)) throw Failure("the pose of " + object.DebugPath() + " is not a number");
    for (const Object* child : object.ChildView()) RequireFinitePoses(*child);
}

/// Blind mashing alone would pause and leave every match within seconds, and seldom get deep into a menu.
enum class Mood {
    Wild,
    Fighting,  ///< Leaves the pause button and its key alone.
    Curious,   ///< Goes for the control that it has touched least.
};
// Repeated entries are weights: with an even pick, Wild comes up once in five and the other two
// twice each.
constexpr std::array kMoods{Mood::Wild, Mood::Fighting, Mood::Fighting, Mood::Curious, Mood::Curious};

// Kept with the world and not in the Monkey, so a later `monkey` command in the same world goes on
// from these counts.
struct Memory {
    std::map<std::string, int> touchesByControl;
};

/// Mashes the screen and the keys, and now and then switches away or resizes the window.
class Monkey {
public:
    explicit Monkey(Run& run) : _run(run), _dice(run.Dice()), _screenAtStart(Screen::Size()) {}

    void Act() {
        // While the game is suspended, the only thing that can happen is the resume, which at its
        // rate takes about half a second on average.
        if (Input::IsSuspended()) {
            if (Happens(kResumeRate)) InputFeed::Resume();
            return;
        }
        if (Happens(kMoodChangeRate)) _mood = _run.Pick(kMoods);
        UseFingers();
        UseKeys();
        if (Happens(kSuspendRate)) InputFeed::Suspend();
        if (Happens(kResizeRate)) _run.Resize(_run.Pick(kScreens));
        if (Happens(kInspectionRate)) {
            for (const Ref<Object>& root : Scenes::Roots()) RequireFinitePoses(*root);
        }
    }

    // Lets go of the fingers that the input reports and of every key, including those that earlier
    // commands held down.
    void TidyUp() {
        for (const Finger& finger : Input::Fingers()) InputFeed::FingerUp(finger.id, finger.position);
        for (int key = 0; key < kKeyCount; ++key) InputFeed::KeyUp(static_cast<Key>(key));
        InputFeed::Resume();
        _run.Resize(_screenAtStart);
    }

private:
    // Turns a rate per second into a chance per frame: at 50 frames a second, a rate of 4 gives
    // 0.08. A rate above the frame rate would simply happen on every frame.
    bool Happens(float rate) { return _dice.Value() < rate * Run::kFrame; }

    Vec2 AnyPoint() { return Vec2{_dice.Value(), _dice.Value()} * Screen::Size(); }

    void UseFingers() {
        for (const Finger& finger : Input::Fingers()) {
            if (Happens(kLetGoRate)) {
                InputFeed::FingerUp(finger.id, finger.position);
            } else if (Happens(kWanderRate)) {
                // The move is scaled to a quarter of the screen's height, 180 pixels on a screen
                // 720 high, and is not clamped to the screen.
                InputFeed::FingerMove(finger.id, finger.position + _dice.InsideUnitCircle() * Screen::Size().y / 4.0f);
            }
        }
        if (Input::Fingers().size() >= kMostFingers || !Happens(kTouchRate)) return;
        InputFeed::FingerDown(_run.NewFinger(), _dice.Value() < kAimedShare ? AnyControl() : AnyPoint());
    }

    Vec2 AnyControl() {
        std::vector<Sighting> controls = TappableControls();
        if (_mood == Mood::Fighting) {
            std::erase_if(controls, [](const Sighting& control) { return control.object->Name() == kPauseButton; });
        }
        // Also reached when the pause button was the only control and has just been removed.
        if (controls.empty()) return AnyPoint();

        const auto touches = [](const Sighting& control) -> int& {
            // Looking up an unknown path creates a count of 0, so a control never touched ranks
            // lowest and Curious goes there first. Controls with the same path share a count.
            return World::Local<Memory>().touchesByControl[control.object->DebugPath()];
        };
        const Sighting control = _mood == Mood::Curious ? std::ranges::min(controls, {}, touches) : _run.Pick(controls);
        // Raises the count in every mood, and logs a control only on its first touch.
        if (touches(control)++ == 0) Log::Debug("The monkey found {}", control.object->DebugPath());
        return control.point;
    }

    void UseKeys() {
        for (int index = 0; index < kKeyCount; ++index) {
            const auto key = static_cast<Key>(index);
            if (Input::Held(key) && Happens(kLetGoRate)) InputFeed::KeyUp(key);
        }
        if (!Happens(kKeyRate)) return;
        const bool aims = _dice.Value() < kAimedShare;
        const Key key = aims ? _run.Pick(kKeysOfPlay) : static_cast<Key>(_dice.Range(0, kKeyCount));
        // Outside Wild, an Escape that was drawn is dropped and not drawn again, so that press is
        // lost.
        if (key != Key::Escape || _mood == Mood::Wild) InputFeed::KeyDown(key);
    }

    Run& _run;
    Rng& _dice;
    glm::ivec2 _screenAtStart;
    Mood _mood = Mood::Fighting;
};

bool IsFighting() {
    const Ref<GameManager> match = GameManager::Instance();
    // A time scale of 0 does not count as fighting, so a match standing still adds nothing to the
    // total.
    return match && match->isGameReady && !match->isGameOver && Time::Scale() > 0;
}

const Command kMonkey("monkey SECONDS", [](Run& run, const Arguments& arguments) {
    Monkey monkey(run);
    int framesFought = 0;
    // Time is counted in frames: if one lasted 0.02 s, 10 seconds would be 500 frames, and 200 of
    // them fought would print as 4 s.
    for (int frames = RoundToInt(arguments.Number(0) / Run::kFrame); frames > 0; --frames) {
        monkey.Act();
        run.Frame();
        framesFought += IsFighting();
    }
    // The frame that follows lets the game take in the releases before the next command.
    monkey.TidyUp();
    run.Frame();
    fmt::print("monkey: {:.0f} s, {:.0f} s of them in a fight\n", arguments.Number(0), framesFought * Run::kFrame);
});

}  // namespace
}  // namespace tt::journey
