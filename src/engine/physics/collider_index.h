#pragma once

#include "engine/physics/collider_proxy.h"

#include <algorithm>
#include <array>
#include <bit>
#include <vector>

namespace tt {

/// Finds colliders by place and layer. It is apart from the solver, so it also holds triggers and needs no step.
///
/// A stage is far wider than it is tall, so each layer keeps its colliders in a row ordered by their left edges, and a
/// query looks only at the stretch of the row that can reach its area. A collider much wider than most, such as a
/// long floor, would stretch that for everything to its right: those are kept aside and each is looked at.
class ColliderIndex {
public:
    /// Adds the collider, or takes note of its new bounds and layer. The index is unsettled until Settle.
    void Update(ColliderProxy& proxy);
    void Remove(ColliderProxy& proxy);
    /// Puts the rows back in order after updates and removals.
    void Settle();

    /// Calls `visit` with each collider on the layers whose bounds overlap the area, in no set order.
    template <class Visit>
    void ForEachIn(const Bounds& area, LayerMask layers, const Visit& visit) const {
        for (std::uint32_t left = (layers & _usedLayers).bits; left != 0; left &= left - 1) {
            const Row& row = _rows[std::countr_zero(left)];
            for (const Member& member : row.wide) {
                if (member.bounds.Overlaps(area)) visit(*member.proxy);
            }
            // None of those before the first whose row so far reaches the area can touch it, and from the first that
            // starts to the right of the area on, none does.
            const auto first = std::ranges::partition_point(row.reach, [&](float reach) { return reach < area.min.x; });
            for (auto member = row.narrow.begin() + (first - row.reach.begin()); member != row.narrow.end(); ++member) {
                if (member->bounds.min.x > area.max.x) break;
                if (member->bounds.Overlaps(area)) visit(*member->proxy);
            }
        }
    }

private:
    struct Member {
        Bounds bounds;
        ColliderProxy* proxy;
    };

    struct Row {
        std::vector<Member> narrow;  ///< By the left edge of their bounds, once settled.
        std::vector<float> reach;    ///< The farthest right edge of each member of `narrow` and all before it.
        std::vector<Member> wide;
    };

    static bool IsWide(const Bounds& bounds);
    std::vector<Member>& MembersOf(const ColliderProxy::Entry& entry) {
        Row& row = _rows[entry.layer.index];
        return entry.isWide ? row.wide : row.narrow;
    }

    std::array<Row, 32> _rows;  ///< By layer.
    LayerMask _usedLayers;
    LayerMask _unsettled;
};

}  // namespace tt
