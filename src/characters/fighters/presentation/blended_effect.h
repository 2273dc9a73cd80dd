#pragma once

#include "engine/core.h"

namespace tt {

/// Takes an effect from the scene's pool and sets its animator's "Blend". A negative blend means no effect.
void SpawnBlendedEffect(Ref<Object> effectTemplate, float blend, Vec3 position);

}  // namespace tt
