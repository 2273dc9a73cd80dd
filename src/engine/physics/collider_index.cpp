#include "engine/physics/collider_index.h"

namespace tt {

bool ColliderIndex::IsWide(const Bounds& bounds) {
    // Wider than nearly every fighter, shot and sensor. A width that is not a number is kept aside as well, since it
    // has no place in the order.
    constexpr float kWidest = 16;
    return !(bounds.max.x - bounds.min.x <= kWidest);
}

void ColliderIndex::Update(ColliderProxy& proxy) {
    ColliderProxy::Entry& entry = proxy.entry;
    const bool isWide = IsWide(proxy.bounds);
    if (entry.place < 0 || entry.layer != proxy.layer || entry.isWide != isWide) {
        Remove(proxy);
        entry.layer = proxy.layer;
        entry.isWide = isWide;
        std::vector<Member>& members = MembersOf(entry);
        entry.place = static_cast<int>(members.size());
        members.push_back({proxy.bounds, &proxy});
        _usedLayers = _usedLayers | LayerMask::Of(proxy.layer);
    } else {
        MembersOf(entry)[entry.place].bounds = proxy.bounds;
    }
    if (!isWide) _unsettled = _unsettled | LayerMask::Of(proxy.layer);
}

void ColliderIndex::Remove(ColliderProxy& proxy) {
    ColliderProxy::Entry& entry = proxy.entry;
    if (entry.place < 0) return;
    std::vector<Member>& members = MembersOf(entry);
    members.back().proxy->entry.place = entry.place;
    members[entry.place] = members.back();
    members.pop_back();
    if (!entry.isWide) _unsettled = _unsettled | LayerMask::Of(entry.layer);
    entry.place = -1;
}

void ColliderIndex::Settle() {
    for (std::uint32_t left = std::exchange(_unsettled, {}).bits; left != 0; left &= left - 1) {
        Row& row = _rows[std::countr_zero(left)];
        std::vector<Member>& members = row.narrow;
        // From one step to the next few colliders pass one another, so the row is nearly in order already.
        for (std::size_t i = 1; i < members.size(); ++i) {
            const Member moving = members[i];
            std::size_t place = i;
            for (; place > 0 && members[place - 1].bounds.min.x > moving.bounds.min.x; --place) {
                members[place] = members[place - 1];
                members[place].proxy->entry.place = static_cast<int>(place);
            }
            if (place == i) continue;
            members[place] = moving;
            moving.proxy->entry.place = static_cast<int>(place);
        }
        row.reach.resize(members.size());
        float farthest = -kInfinity;
        for (std::size_t i = 0; i < members.size(); ++i) {
            row.reach[i] = farthest = std::max(farthest, members[i].bounds.max.x);
        }
    }
}

}  // namespace tt
