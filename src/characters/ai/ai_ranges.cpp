#include "characters/ai/ai_ranges.h"

#include "core/targeting/hit_box.h"
#include "engine/physics/physics.h"

#include <algorithm>

namespace tt {

TT_REGISTER(AIDetectionRange)
TT_REGISTER(AICombatDetectionRange)
TT_REGISTER(AIPathfindingDetectionRange)

void AIDetectionRange::Check(Problems& problems) const {
    problems.Require(_normalTargetDetectionRange && _activeTargetDetectionRange && _nearDetectionRange,
                     "needs all three of its hit boxes");
}

void AIPathfindingDetectionRange::Check(Problems& problems) const {
    problems.Require(_targetNearRange && _groundObstacleDetectionPoint,
                     "needs `targetNearRange` and `groundObstacleDetectionPoint`");
}

bool AIPathfindingDetectionRange::IsTargetNear(Ref<Object> targetObject, Layer targetLayer) const {
    return std::ranges::count(_targetNearRange->GetOverlapObjects(LayerMask::Of(targetLayer)), targetObject) > 0;
}

bool AIPathfindingDetectionRange::IsGroundObstacleAhead() const {
    const Vec2 ahead = Owner()->Right() * Sign(Owner()->Scale().x);
    return static_cast<bool>(Physics::Raycast(_groundObstacleDetectionPoint->Position(), ahead,
                                              _groundObstacleRaycastDistance, _groundObstacleLayer));
}

}  // namespace tt
