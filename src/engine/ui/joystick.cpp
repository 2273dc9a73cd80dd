/*
 * Follows one finger at a time and turns its distance from the ring's centre into a value for each
 * axis. Events reach OnPointer directly or from the zone; Grab claims the finger, Deflect sets the
 * value and the handle, and Release undoes both.
 */
#include "engine/ui/joystick.h"

#include "engine/content/register.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/rect.h"

namespace tt {

TT_REGISTER(Joystick)

namespace {

/// A thumb is never exactly level, so an axis this near its end reads as full.
constexpr float kNearlyFull = 0.92f;

float Saturated(float axis) { return std::abs(axis) >= kNearlyFull ? Sign(axis) : axis; }

}  // namespace

void Joystick::OnCreate() {
    if (!_zone) return;
    for (auto* event : {&_zone->onDown, &_zone->onDrag, &_zone->onUp}) event->Add(this, &Joystick::OnZoneTouched);
}

void Joystick::OnZoneTouched(const PointerEvent& event) {
    if (event.type != PointerEventType::Down || mode == JoystickMode::Floating) OnPointer(event);
}

void Joystick::OnPointer(const PointerEvent& event) {
    if (event.type == PointerEventType::Down && !_finger && IsActiveAndEnabled()) Grab(event);
    // Grab has to come first, because an unclaimed stick has an empty `_finger`, which matches no
    // event.
    if (_finger != event.finger) return;

    if (event.type == PointerEventType::Up) {
        Release();
    } else if (event.type == PointerEventType::Down || event.type == PointerEventType::Drag) {
        Deflect(ClampLength((Ui::ScreenToLocal(*Owner(), event.position) - Area().Center()) / Travel(), 1));
    }
}

void Joystick::Grab(const PointerEvent& event) {
    _finger = event.finger;
    if (mode == JoystickMode::Fixed) return;
    _home = Get<Rect>()->AnchoredPosition();
    const Vec2 away = Ui::ScreenToLocal(*Owner(), event.position) - Area().Center();
    Owner()->Translate(Owner()->ToWorld().Direction(Vec3(away, 0)));
}

void Joystick::Deflect(Vec2 push) {
    // The axes saturate one by one, so (0.95, 0.3) reads as (1, 0.3), slightly longer than 1. The
    // handle still follows a push within the slack.
    _value = length(push) < _slack ? Vec2() : Vec2(Saturated(push.x), Saturated(push.y));
    if (Owner()->ChildCount() > 0) Owner()->Child(0)->SetLocalPosition(Area().Center() + push * Travel());
}

void Joystick::Release() {
    _finger.reset();
    ClearInput();
    // Set only by a floating grab, so releasing a fixed or idle stick leaves the ring where it is.
    if (_home) Get<Rect>()->SetAnchoredPosition(*_home);
    _home.reset();
}

// At least 1, since OnPointer divides by it.
float Joystick::Travel() const { return std::max(Area().Size().x / 2 * _travel, 1.0f); }

Vec2 Joystick::ScreenPointFor(Vec2 direction) const {
    return Ui::LocalToScreen(*Owner(), Area().Center() + direction * Travel());
}

}  // namespace tt
