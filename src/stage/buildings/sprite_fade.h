#pragma once

#include "engine/core.h"

#include <vector>

namespace tt {

class SpriteRenderer;

/// Takes the sprites' opacity from `start` to `end` in half a second of game time.
Routine LerpFade(std::vector<Ref<SpriteRenderer>> sprites, float start, float end);

}  // namespace tt
