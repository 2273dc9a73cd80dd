#pragma once

#include "engine/core.h"

namespace tt {

/// This frame's seconds: real ones go on during a pause.
inline float FrameTime(bool unscaled) { return unscaled ? Time::UnscaledDelta() : Time::Delta(); }

/// Counts this frame into `timer`. True on the frame after it has reached the interval, when it starts afresh.
inline bool HasElapsed(float& timer, float interval) {
    if (timer < interval) {
        timer += Time::Delta();
        return false;
    }
    timer = 0;
    return true;
}

/// Moves an object along a straight line, and ends exactly at `to`.
inline Routine Glide(Ref<Object> object, Vec3 from, Vec3 to, float seconds, bool unscaled = false) {
    for (float time = 0; time < seconds && object; time += FrameTime(unscaled)) {
        object->SetPosition(Lerp(from, to, time / seconds));
        co_await NextFrame();
    }
    if (object) object->SetPosition(to);
}

}  // namespace tt
