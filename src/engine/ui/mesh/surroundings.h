#pragma once

#include <memory>

#include "engine/math/color.h"
#include "engine/math/math.h"
#include "engine/ui/mesh/region.h"

namespace tt {

/// What an object takes over from the widgets on and above it.
struct Surroundings {
    Color tint;
    bool touchable = true;
    /// Applied in world space to the picture alone: a pressed button shrinks, but not the area that it is touched in.
    Affine squeeze;
    /// In world space. Null when nothing masks the object.
    std::shared_ptr<const Region> mask;
};

}  // namespace tt
