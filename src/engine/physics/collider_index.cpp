#include "engine/physics/collider_index.h"

namespace tt {

void ColliderIndex::Update(ColliderProxy& proxy) {
    // How far a collider may move before its tree is touched.
    constexpr float kRoom = 0.5f;

    ColliderProxy::Leaf& leaf = proxy.leaf;
    const bool fits = leaf.room.Contains(proxy.bounds.min) && leaf.room.Contains(proxy.bounds.max);
    if (leaf.id >= 0 && leaf.layer == proxy.layer && fits) return;

    Remove(proxy);
    const Bounds room = Grown(proxy.bounds, kRoom);
    leaf = {_trees[proxy.layer.index].CreateProxy(ToBox2d(room), &proxy), proxy.layer, room};
    _usedLayers = _usedLayers | LayerMask::Of(proxy.layer);
}

void ColliderIndex::Remove(ColliderProxy& proxy) {
    if (proxy.leaf.id >= 0) _trees[proxy.leaf.layer.index].DestroyProxy(std::exchange(proxy.leaf.id, -1));
}

}  // namespace tt
