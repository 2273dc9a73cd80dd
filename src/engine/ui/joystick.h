#pragma once

#include <optional>

#include "engine/ui/pointer.h"
#include "engine/ui/widget.h"

namespace tt {

class EventTrigger;

/// A floating stick jumps under a thumb that lands in its zone, and goes home when the thumb lifts.
BOOST_DEFINE_ENUM_CLASS(JoystickMode, Fixed, Floating)

/// The on-screen stick. Its object is the ring, and its first child the handle.
class Joystick : public Widget, public PointerHandler {
public:
    JoystickMode mode = JoystickMode::Fixed;
    /// How far an axis must be pushed for its reader to take that as a deliberate direction.
    float deadZone = 0.55f;

    /// From -1 to 1.
    float Horizontal() const { return _value.x; }
    float Vertical() const { return _value.y; }
    Vec2 Direction() const { return _value; }
    /// Whether a finger is on the stick.
    bool InTouch() const { return _finger.has_value(); }
    /// Zeroes both axes and centres the handle, until the finger next moves.
    void ClearInput() { Deflect({}); }

    /// Where on the screen a finger pushes the stick in that direction.
    Vec2 ScreenPointFor(Vec2 direction) const;
    void OnPointer(const PointerEvent& event) override;

protected:
    void OnCreate() override;
    void OnWidgetDisable() override { Release(); }

private:
    void OnZoneTouched(const PointerEvent& event);
    void Grab(const PointerEvent& event);
    void Deflect(Vec2 push);
    void Release();
    float Travel() const;

    Ref<EventTrigger> _zone;  ///< Where a floating stick can be picked up, besides its ring.
    float _travel = 0.7f;     ///< How far the handle goes, as a share of the ring's radius.
    float _slack = 0.15f;     ///< A push shorter than this reads as 0.

    Vec2 _value;
    std::optional<FingerId> _finger;
    std::optional<Vec2> _home;  ///< The anchored position to return to.

    TT_DESCRIBE(Joystick, Widget, mode, deadZone, _zone, _travel, _slack)
};

}  // namespace tt
