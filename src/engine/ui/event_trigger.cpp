/*
 * Picks the event that belongs to a pointer event's type.
 */
#include "engine/ui/event_trigger.h"

#include "engine/content/register.h"

namespace tt {

TT_REGISTER(EventTrigger)

Event<const PointerEvent&>& EventTrigger::On(PointerEventType type) {
    // The type's number is the index, so the order here must follow PointerEventType; the
    // assertion compares only the counts.
    const std::array events{&onEnter, &onExit, &onDown, &onUp, &onClick, &onBeginDrag, &onDrag, &onEndDrag};
    static_assert(std::tuple_size_v<decltype(events)> == kEnumCount<PointerEventType>);
    return *events.at(static_cast<size_t>(type));
}

}  // namespace tt
