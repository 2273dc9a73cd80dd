#include "engine/physics/collider_index.h"

namespace tt {

void ColliderIndex::Update(ColliderProxy& proxy) {
    // How far a collider may move before its tree is touched.
    constexpr float kRoom = 0.5f;

    ColliderProxy::Leaf& leaf = proxy.leaf;
    const bool fits = leaf.room.Contains(proxy.bounds.min) && leaf.room.Contains(proxy.bounds.max);
    if (leaf.id >= 0 && leaf.layer == proxy.layer && fits) {
        _members[leaf.layer.index][leaf.member].bounds = proxy.bounds;
        return;
    }

    Remove(proxy);
    const Bounds room = Grown(proxy.bounds, kRoom);
    const int layer = proxy.layer.index;
    std::vector<Member>& members = _members[layer];
    if (members.empty()) _extents[layer] = Bounds::Nothing();
    _extents[layer].Include(room);
    leaf = {_trees[layer].CreateProxy(ToBox2d(room), &proxy), proxy.layer, room, static_cast<int>(members.size())};
    members.push_back({proxy.bounds, &proxy});
    _usedLayers = _usedLayers | LayerMask::Of(proxy.layer);
}

void ColliderIndex::Remove(ColliderProxy& proxy) {
    ColliderProxy::Leaf& leaf = proxy.leaf;
    if (leaf.id < 0) return;
    _trees[leaf.layer.index].DestroyProxy(std::exchange(leaf.id, -1));
    std::vector<Member>& members = _members[leaf.layer.index];
    members.back().proxy->leaf.member = leaf.member;
    members[leaf.member] = members.back();
    members.pop_back();
    leaf.member = -1;
}

bool ColliderIndex::IsMostOf(const Bounds& area, int layer) const {
    // Looking at a collider's bounds in the row takes a few instructions, a node of a tree some 20, and in a crowd,
    // where the trees' roomier bounds overlap, even a small area meets a few dozen nodes of each tree.
    constexpr std::size_t kFew = 128;
    constexpr float kShare = 0.25f;
    if (_members[layer].size() <= kFew) return true;
    const Bounds& extent = _extents[layer];
    const Vec2 common = glm::max(glm::min(area.max, extent.max) - glm::max(area.min, extent.min), 0.0f);
    const Vec2 size = extent.Size();
    return common.x * common.y >= kShare * size.x * size.y;
}

}  // namespace tt
