#pragma once

#include "engine/physics/collider_proxy.h"

#include <array>
#include <bit>
#include <vector>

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
            const int layer = std::countr_zero(left);
            if (IsMostOf(area, layer)) {
                for (const Member& member : _members[layer]) {
                    if (member.bounds.Overlaps(area)) visit(*member.proxy);
                }
                continue;
            }
            const Walk walk{_trees[layer], area, visit};
            walk.tree.Query(&walk, ToBox2d(area));
        }
    }

private:
    /// A layer's colliders with their bounds side by side, so that looking at each is a short run through memory.
    struct Member {
        Bounds bounds;
        ColliderProxy* proxy;
    };

    /// Whether the layer holds so few colliders, or the area covers so much of where they have been, that a walk of
    /// the tree costs more than looking at each.
    bool IsMostOf(const Bounds& area, int layer) const;

    std::array<b2DynamicTree, 32> _trees;  ///< By layer.
    std::array<std::vector<Member>, 32> _members;
    std::array<Bounds, 32> _extents;  ///< What the rooms of a layer's colliders have spanned since it was last empty.
    LayerMask _usedLayers;
};

}  // namespace tt
