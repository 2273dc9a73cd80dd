#pragma once

#include "engine/core.h"

namespace tt {

/// The shudder of a struck prop. It runs on real time, so that it shows through hit lag.
class PropShake {
public:
    /// Takes the visual's present place as its rest.
    void Attach(Ref<Object> visual);
    void Begin(float radius, float seconds);
    /// Call once a frame.
    void Advance();

private:
    Ref<Object> _visual;
    Vec2 _rest;
    float _radius = 0;
    float _secondsLeft = 0;
    bool _isDisplaced = false;
};

}  // namespace tt
