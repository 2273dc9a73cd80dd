#pragma once

#include "engine/core.h"

namespace tt {

class CanvasGroup;

/// Takes a group from its present alpha to another in that many real seconds, also while the game is paused.
Routine FadeInRealTime(Ref<CanvasGroup> group, float endValue, float duration);

}  // namespace tt
