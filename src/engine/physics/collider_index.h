#pragma once

#include "engine/physics/collider_proxy.h"

#include <array>
#include <bit>

namespace tt {

/// Finds colliders by place and layer. It is apart from the solver, so it also holds triggers and needs no step.
class ColliderIndex {
public:
    /// Adds the collider, or takes note of its new bounds and layer.
    void Update(ColliderProxy& proxy);
    void Remove(ColliderProxy& proxy);

    /// Calls `visit` with each collider on the layers whose bounds overlap the area, in no set order.
    template <class Visit>
    void ForEachIn(const Bounds& area, LayerMask layers, const Visit& visit) const {
        struct Walk {
            const b2DynamicTree& tree;
            const Bounds& area;
            const Visit& visit;

            bool QueryCallback(int leaf) const {
                auto& proxy = *static_cast<ColliderProxy*>(tree.GetUserData(leaf));
                if (proxy.bounds.Overlaps(area)) visit(proxy);
                return true;
            }
        };
        for (std::uint32_t left = (layers & _usedLayers).bits; left != 0; left &= left - 1) {
            const Walk walk{_trees[std::countr_zero(left)], area, visit};
            walk.tree.Query(&walk, ToBox2d(area));
        }
    }

private:
    std::array<b2DynamicTree, 32> _trees;  ///< By layer.
    LayerMask _usedLayers;
};

}  // namespace tt
