/*
 * Small helpers for physics queries: one picks the layer mask that an option asks for, the others
 * test an object's tag and strip hits by tag.
 */
#pragma once

#include "engine/core.h"
#include "engine/physics/physics.h"

#include <algorithm>
#include <string>
#include <vector>

namespace tt {

BOOST_DEFINE_ENUM_CLASS(LayerMaskOption, TargetLayer, AdditionalTargetLayer, Both)
BOOST_DEFINE_ENUM_CLASS(OverlapOption, SingleOverlap, AllOverlaps)

inline LayerMask ChooseLayers(LayerMaskOption option, LayerMask target, LayerMask additional) {
    if (option == LayerMaskOption::TargetLayer) return target;
    return option == LayerMaskOption::AdditionalTargetLayer ? additional : target | additional;
}

inline bool HasAnyTag(Ref<Object> object, const std::vector<std::string>& tags) {
    return std::ranges::find(tags, object->GetTag()) != tags.end();
}

// Erases in place and keeps the order of the remaining hits, so a nearest-first list stays so. An
// empty tag list removes nothing.
inline void DropTagged(std::vector<RayHit>& hits, const std::vector<std::string>& tags) {
    std::erase_if(hits, [&](const RayHit& hit) { return HasAnyTag(hit.collider->Owner(), tags); });
}

}  // namespace tt
