#pragma once

#include "engine/core.h"

namespace tt {

/// Lays a flat picture, such as a puddle, along the ground where it appears: it tilts with a slope and ends at a ledge.
/// It takes over its object's pose, so the picture goes below it.
class GroundDecal : public Component {
protected:
    void OnEnable() override { _isLaid = false; }
    /// Not sooner, because the pool places an effect after switching it on.
    void OnLateFrame() override;

private:
    /// The farthest point of ground within half the width, to the left (-1) or the right (1).
    Vec2 FollowGround(Vec2 from, float side) const;

    float _width = 1;  ///< Of the picture, in units of the world.
    LayerMask _groundLayers;
    bool _isLaid = false;

    TT_DESCRIBE(GroundDecal, Component, _width, _groundLayers)
};

}  // namespace tt
