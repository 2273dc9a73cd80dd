#pragma once

#include "engine/scene/event.h"
#include "engine/ui/pointer.h"
#include "engine/ui/widget.h"

namespace tt {

/// Turns what a finger does to this object into events: `EventTrigger: {onDown: {to: $Pad, call: Block, with: true}}`.
class EventTrigger : public Widget, public PointerHandler {
public:
    Event<const PointerEvent&> onEnter, onExit, onDown, onUp, onClick, onBeginDrag, onDrag, onEndDrag;

    Event<const PointerEvent&>& On(PointerEventType type);
    void OnPointer(const PointerEvent& event) override { On(event.type).Raise(event); }

    TT_DESCRIBE(EventTrigger, Widget, onEnter, onExit, onDown, onUp, onClick, onBeginDrag, onDrag, onEndDrag)
};

}  // namespace tt
