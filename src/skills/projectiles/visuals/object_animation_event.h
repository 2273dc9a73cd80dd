#pragma once

#include "engine/core.h"

#include <string_view>

namespace tt {

/// Passes the events of a world object's clips on to whoever listens.
class ObjectAnimationEvent : public Component {
public:
    Event<> ResetTriggered;
    Event<std::string_view> EventTriggered;
    Event<> DisableTriggered;

    void ResetTrigger() { ResetTriggered.Raise(); }
    void TriggerEvent(std::string_view eventName) { EventTriggered.Raise(eventName); }
    void DisableObject() { DisableTriggered.Raise(); }

    TT_DESCRIBE(ObjectAnimationEvent, Component, ResetTrigger, TriggerEvent, DisableObject)
};

/// Marks an object as belonging to a relay.
class ObjectAction : public Component {
    Ref<ObjectAnimationEvent> _animationEvent;

    TT_DESCRIBE(ObjectAction, Component, _animationEvent)
};

}  // namespace tt
