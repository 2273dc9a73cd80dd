/*
 * Buffers input twice so that answers stay the same throughout a frame. InputFeed writes into
 * `gathering` at any time, BeginFrame copies that to `current`, and Input reads `current`. Held
 * keys, fingers and the pointer carry over from frame to frame, while presses, releases, finger
 * events and suspend notices last for one. The state belongs to the World's InputSystem.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <bitset>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/world.h"

namespace tt {

namespace {

// `held` is a state, while `pressed` and `released` record changes: a key tapped between two
// frames shows as pressed and released but not held.
struct Snapshot {
    std::bitset<kKeyCount> held, pressed, released;
    std::vector<Finger> fingers;
    std::vector<FingerEvent> fingerEvents;
    Vec2 pointer{};
    bool suspended = false;
    std::vector<bool> suspendNotices;
};

struct InputSystem : System {
    Snapshot gathering;  ///< Being fed, for the next frame.
    Snapshot current;
    // Kept outside the snapshots, so a change shows at once instead of from the next frame.
    bool touchScreen = false;

    int Order() const override { return -1000; }

    void BeginFrame() override {
        // Copied, not moved, because the held keys, fingers and pointer must stay in `gathering`.
        current = gathering;
        gathering.pressed.reset();
        gathering.released.reset();
        gathering.fingerEvents.clear();
        gathering.suspendNotices.clear();
        // Runs last, so hooks that ask Input see the new frame. It walks `current`, so anything a
        // hook feeds goes to the next frame without disturbing the loop. Losing and regaining
        // focus between frames gives true, then false.
        for (const bool suspended : current.suspendNotices) Hooks::Suspend(suspended);
    }
};

Snapshot& Gathering() { return World::Local<InputSystem>().gathering; }
const Snapshot& Current() { return World::Local<InputSystem>().current; }

size_t Bit(Key key) { return static_cast<size_t>(key); }

// The iterator points into `gathering.fingers` and is void once a finger is added or erased.
auto FindFinger(FingerId id) { return std::ranges::find(Gathering().fingers, id, &Finger::id); }

// Does nothing for a finger that is not down. The event copies the finger, so it must be pushed
// before the erase.
void Lift(FingerId id, FingerEvent::Kind how) {
    auto finger = FindFinger(id);
    if (finger == Gathering().fingers.end()) return;
    Gathering().fingerEvents.push_back({how, *finger});
    Gathering().fingers.erase(finger);
}

void SetSuspended(bool suspended) {
    // Only a real change queues a notice, so a repeated Suspend notifies once.
    if (Gathering().suspended == suspended) return;
    Gathering().suspended = suspended;
    Gathering().suspendNotices.push_back(suspended);
}

}  // namespace

bool Input::Held(Key key) { return Current().held[Bit(key)]; }
bool Input::Pressed(Key key) { return Current().pressed[Bit(key)]; }
bool Input::Released(Key key) { return Current().released[Bit(key)]; }
bool Input::AnyKeyHeld() { return Current().held.any(); }
std::span<const Finger> Input::Fingers() { return Current().fingers; }
std::span<const FingerEvent> Input::FingerEvents() { return Current().fingerEvents; }
Vec2 Input::PointerPosition() { return Current().pointer; }
bool Input::PointerHeld() { return !Current().fingers.empty(); }
bool Input::HasTouchScreen() { return World::Local<InputSystem>().touchScreen; }
bool Input::IsSuspended() { return Current().suspended; }

// Asks the events, not the fingers, so a tap that began and ended between frames still counts
// although PointerHeld is false.
bool Input::PointerPressed() {
    return std::ranges::count(Current().fingerEvents, FingerEvent::Kind::Down, &FingerEvent::kind) > 0;
}

void InputFeed::KeyDown(Key key) {
    if (Gathering().held[Bit(key)]) return;
    Gathering().held.set(Bit(key));
    Gathering().pressed.set(Bit(key));
}

void InputFeed::KeyUp(Key key) {
    // A key that Suspend already let go is not released a second time when its real KeyUp arrives.
    if (!Gathering().held[Bit(key)]) return;
    Gathering().held.reset(Bit(key));
    Gathering().released.set(Bit(key));
}

void InputFeed::FingerDown(FingerId id, Vec2 position) {
    Lift(id, FingerEvent::Kind::Cancel);  // Its lifting was lost on the way.
    Gathering().pointer = position;
    Gathering().fingers.push_back({id, position});
    Gathering().fingerEvents.push_back({FingerEvent::Kind::Down, {id, position}});
}

void InputFeed::FingerMove(FingerId id, Vec2 position) {
    Gathering().pointer = position;
    auto finger = FindFinger(id);
    // Staying in place makes no event.
    if (finger == Gathering().fingers.end() || finger->position == position) return;
    finger->position = position;
    Gathering().fingerEvents.push_back({FingerEvent::Kind::Move, *finger});
}

void InputFeed::FingerUp(FingerId id, Vec2 position) {
    // Moving first gives the Up event the final position: a finger at (10, 10) lifted at (12, 10)
    // reports a Move and then an Up, both at (12, 10).
    FingerMove(id, position);
    Lift(id, FingerEvent::Kind::Up);
}

// Held keys are merged into `released` before being cleared, which keeps releases already
// gathered. Lift erases the front finger on each pass, and that is what ends the loop.
void InputFeed::Suspend() {
    Gathering().released |= Gathering().held;
    Gathering().held.reset();
    while (!Gathering().fingers.empty()) Lift(Gathering().fingers.front().id, FingerEvent::Kind::Cancel);
    SetSuspended(true);
}

void InputFeed::Resume() { SetSuspended(false); }

void InputFeed::SetTouchScreen(bool present) { World::Local<InputSystem>().touchScreen = present; }

}  // namespace tt
