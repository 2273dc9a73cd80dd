#pragma once

#include "engine/core.h"

namespace tt {

BOOST_DEFINE_ENUM_CLASS(LayerMaskOption, TargetLayer, AdditionalTargetLayer, Both)
BOOST_DEFINE_ENUM_CLASS(OverlapOption, SingleOverlap, AllOverlaps)

inline LayerMask ChooseLayers(LayerMaskOption option, LayerMask target, LayerMask additional) {
    if (option == LayerMaskOption::TargetLayer) return target;
    return option == LayerMaskOption::AdditionalTargetLayer ? additional : target | additional;
}

}  // namespace tt
