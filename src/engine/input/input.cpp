#include "engine/input/input.h"

#include <algorithm>
#include <bitset>
#include <vector>

namespace tt {

namespace {

struct Snapshot {
    std::bitset<kKeyCount> held, pressed, released;
    std::vector<Finger> fingers;
    std::vector<FingerEvent> fingerEvents;
    glm::vec2 pointer{};
    bool suspended = false;
    std::vector<bool> suspendNotices;
};

Snapshot gathering;  // Being fed, for the next frame.
Snapshot current;
bool touchScreen = false;

size_t Bit(Key key) { return static_cast<size_t>(key); }

auto FindFinger(FingerId id) { return std::ranges::find(gathering.fingers, id, &Finger::id); }

void Lift(FingerId id, FingerEvent::Kind how) {
    auto finger = FindFinger(id);
    if (finger == gathering.fingers.end()) return;
    gathering.fingerEvents.push_back({how, *finger});
    gathering.fingers.erase(finger);
}

void SetSuspended(bool suspended) {
    if (gathering.suspended == suspended) return;
    gathering.suspended = suspended;
    gathering.suspendNotices.push_back(suspended);
}

}  // namespace

bool Input::Held(Key key) { return current.held[Bit(key)]; }
bool Input::Pressed(Key key) { return current.pressed[Bit(key)]; }
bool Input::Released(Key key) { return current.released[Bit(key)]; }
bool Input::AnyKeyHeld() { return current.held.any(); }
std::span<const Finger> Input::Fingers() { return current.fingers; }
std::span<const FingerEvent> Input::FingerEvents() { return current.fingerEvents; }
glm::vec2 Input::PointerPosition() { return current.pointer; }
bool Input::PointerHeld() { return !current.fingers.empty(); }
bool Input::HasTouchScreen() { return touchScreen; }
bool Input::IsSuspended() { return current.suspended; }

bool Input::PointerPressed() {
    return std::ranges::count(current.fingerEvents, FingerEvent::Kind::Down, &FingerEvent::kind) > 0;
}

void InputFeed::KeyDown(Key key) {
    if (gathering.held[Bit(key)]) return;
    gathering.held.set(Bit(key));
    gathering.pressed.set(Bit(key));
}

void InputFeed::KeyUp(Key key) {
    if (!gathering.held[Bit(key)]) return;
    gathering.held.reset(Bit(key));
    gathering.released.set(Bit(key));
}

void InputFeed::FingerDown(FingerId id, glm::vec2 position) {
    Lift(id, FingerEvent::Kind::Cancel);  // Its lifting was lost on the way.
    gathering.pointer = position;
    gathering.fingers.push_back({id, position});
    gathering.fingerEvents.push_back({FingerEvent::Kind::Down, {id, position}});
}

void InputFeed::FingerMove(FingerId id, glm::vec2 position) {
    gathering.pointer = position;
    auto finger = FindFinger(id);
    if (finger == gathering.fingers.end() || finger->position == position) return;
    finger->position = position;
    gathering.fingerEvents.push_back({FingerEvent::Kind::Move, *finger});
}

void InputFeed::FingerUp(FingerId id, glm::vec2 position) {
    FingerMove(id, position);
    Lift(id, FingerEvent::Kind::Up);
}

void InputFeed::Suspend() {
    gathering.released |= gathering.held;
    gathering.held.reset();
    while (!gathering.fingers.empty()) Lift(gathering.fingers.front().id, FingerEvent::Kind::Cancel);
    SetSuspended(true);
}

void InputFeed::Resume() { SetSuspended(false); }

void InputFeed::SetTouchScreen(bool present) { touchScreen = present; }

void InputFeed::BeginFrame() {
    current = gathering;
    gathering.pressed.reset();
    gathering.released.reset();
    gathering.fingerEvents.clear();
    gathering.suspendNotices.clear();
}

void InputFeed::Reset() {
    gathering = current = {};
    touchScreen = false;
}

}  // namespace tt
