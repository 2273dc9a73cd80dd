#pragma once

#include "engine/core.h"

#include <string>
#include <vector>

namespace tt {

struct RayHit;

/// Something that falls past platforms and ground, with one chance to land on each surface that it meets.
class FloorSeeker : public Component {
public:
    void CastForFloor();
    void Check(Problems& problems) const override;

protected:
    void OnEnable() override;
    void OnFrame() override { CastForFloor(); }

    virtual void Meet(const RayHit& surface) = 0;
    /// Draws whether it lands there. Never true again once it has.
    bool TryToLand(const RayHit& surface, float onPlatformChance, float onGroundChance);

private:
    LayerMask _platformLayer;
    LayerMask _groundLayer;
    std::vector<std::string> _ignoredTags;
    Ref<Object> _raycastSource;
    Vec2 _raycastDirection{0, -1};
    float _raycastDistance = 1;

    Ref<Object> _hittedObject;  ///< The surface met last.
    bool _hasLanded = false;

    TT_DESCRIBE(FloorSeeker, Component, _platformLayer, _groundLayer, _ignoredTags, _raycastSource, _raycastDirection,
                _raycastDistance)
};

}  // namespace tt
