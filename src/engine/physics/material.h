#pragma once

#include "engine/content/type_info.h"

namespace tt {

/// How a surface grips and bounces. Two that touch use the geometric mean of the frictions and the greater bounciness.
struct PhysicsMaterial {
    float friction = 0.4f;
    float bounciness = 0;  ///< 0 to 1.

    TT_RECORD(PhysicsMaterial, friction, bounciness)
};

}  // namespace tt
