#pragma once

#include "engine/core.h"

namespace tt {

/// A layer that creeps against the camera's movement, once content has woken it.
class Parallax : public Component {
public:
    void Parallax_OnPlayerRegistered();
    void ParralaxReady();

protected:
    void OnFrame() override;

private:
    Ref<Object> _cam;
    // The share of the camera's movement that it takes, the other way, for each second that a frame lasts.
    float _distanceX = 0;
    float _distanceY = 0;

    Vec2 _previousCamPos;
    bool _isParallaxReady = false;

    TT_DESCRIBE(Parallax, Component, _cam, _distanceX, _distanceY, Parallax_OnPlayerRegistered)
};

}  // namespace tt
