#pragma once

#include "engine/content/asset.h"
#include "engine/math/math.h"
#include "engine/scene/layers.h"

#include <array>

namespace tt {

/// Which layers meet which. Content lists each pair once, under either of its layers.
class LayerMatrix {
public:
    LayerMask MetBy(Layer layer) const { return _rows[layer.index]; }
    void Read(const Node& node, Reader& reader);

private:
    std::array<LayerMask, 32> _rows{};
};

/// content/settings/physics.yaml.
class PhysicsSettings final : public Asset {
public:
    Vec2 gravity{0, -30};
    LayerMatrix meet;
    /// A body's colliders on these layers only push other bodies to the left or right, so nothing comes to rest on
    /// them.
    LayerMask pushSideways;

    TT_DESCRIBE(PhysicsSettings, Asset, gravity, meet, pushSideways)
};

}  // namespace tt
