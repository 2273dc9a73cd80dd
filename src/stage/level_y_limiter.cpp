/*
 * Widens one stored vertical range with each section's limits, padding each new bound by an
 * offset, then raises the result for listeners.
 */
#include "stage/level_y_limiter.h"

namespace tt {

TT_REGISTER(LevelYLimiter)

void LevelYLimiter::SetYLimit(const std::vector<Vec2>& stageYLimits) {
    if (stageYLimits.empty()) return;
    for (const Vec2& limit : stageYLimits) {
        if (limit.x < _levelYLimit.x) _levelYLimit.x = limit.x - _levelYLimitOffset;
        if (limit.y > _levelYLimit.y) _levelYLimit.y = limit.y + _levelYLimitOffset;
    }
    YLimitUpdated.Raise(_levelYLimit);
}

}  // namespace tt
