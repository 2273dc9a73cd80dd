#pragma once

#include <cstdint>
#include <span>

#include "engine/input/key.h"
#include "engine/math/math.h"

namespace tt {

/// Names one finger from its landing to its lifting.
using FingerId = std::int64_t;

/// The mouse is a finger while its left button is held.
inline constexpr FingerId kMouseFinger = -1;

struct Finger {
    FingerId id = 0;
    Vec2 position{};  ///< Screen pixels from the bottom left.
};

/// One thing that a finger did.
struct FingerEvent {
    enum class Kind { Down, Move, Up, Cancel };  ///< A cancelled finger lets go without clicking.

    Kind kind = Kind::Down;
    Finger finger;
};

/// What the player is doing in this frame. The answers hold still from one frame's start to the next.
class Input {
public:
    static bool Held(Key key);
    /// Whether the key went down since the last frame, even if it is already up again.
    static bool Pressed(Key key);
    static bool Released(Key key);
    static bool AnyKeyHeld();

    /// The fingers that are down, oldest first.
    static std::span<const Finger> Fingers();
    /// What the fingers did since the last frame, in order.
    static std::span<const FingerEvent> FingerEvents();
    /// Where the mouse or the latest finger is, or was last, in screen pixels from the bottom left.
    static Vec2 PointerPosition();
    static bool PointerHeld();
    /// Whether a finger landed since the last frame.
    static bool PointerPressed();

    /// False on a machine that has only a keyboard and a mouse.
    static bool HasTouchScreen();
    /// True from losing focus to getting it back.
    static bool IsSuspended();
};

/// Where input comes from: the window, a journey or a test. What is fed shows in `Input` from the next frame on.
/// It belongs to the running World.
class InputFeed {
public:
    /// Repeats of a key that is already down are ignored.
    static void KeyDown(Key key);
    static void KeyUp(Key key);

    /// Positions are screen pixels from the bottom left.
    static void FingerDown(FingerId id, Vec2 position);
    /// Moving a finger that is not down only moves the pointer, as the mouse does between clicks.
    static void FingerMove(FingerId id, Vec2 position);
    static void FingerUp(FingerId id, Vec2 position);

    /// Focus was lost: lets go of every key and finger, and gives components OnSuspend.
    static void Suspend();
    static void Resume();
    static void SetTouchScreen(bool present);
};

}  // namespace tt
