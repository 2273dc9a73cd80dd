#pragma once

#include "engine/base/enum.h"
#include "engine/input/input.h"
#include "engine/scene/object.h"

namespace tt {

BOOST_DEFINE_ENUM_CLASS(PointerEventType, Enter, Exit, Down, Up, Click, BeginDrag, Drag, EndDrag)

struct PointerEvent {
    PointerEventType type = PointerEventType::Down;
    FingerId finger = 0;
    Vec2 position;  ///< Screen pixels from the bottom left.
    Vec2 pressPosition;
};

/// For components that fingers act on. A finger goes to the nearest object with enabled handlers, at or above the
/// graphic that it lands on, and stays with that object until it lifts; meanwhile the object takes no other finger.
/// Every Down is followed by an Up, also when the object is hidden or the game suspended, but a Click needs the finger
/// to lift over the object.
class PointerHandler {
public:
    virtual void OnPointer(const PointerEvent& event) = 0;

protected:
    ~PointerHandler() = default;
};

/// The interface's side of the screen. Points are screen pixels from the bottom left.
namespace Ui {

/// The objects whose touchable graphics lie under the point, topmost first.
std::vector<Ref<Object>> Raycast(Vec2 point);
/// The object that a finger landing there would go to, if any.
Ref<Object> ControlAt(Vec2 point);
/// Whether that finger is down and over a touchable graphic.
bool IsFingerOver(FingerId finger);

/// Between the screen and the space of an object below a canvas.
Vec2 ScreenToLocal(const Object& object, Vec2 point);
Vec2 LocalToScreen(const Object& object, Vec2 local);

/// Lays out every canvas now, for code that cannot wait until the end of the frame.
void LayOut();

}  // namespace Ui
}  // namespace tt
