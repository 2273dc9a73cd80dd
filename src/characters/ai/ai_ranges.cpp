/*
 * Answers what a computer fighter senses on its way: a target close by, an obstacle ahead, an edge
 * against its body. StateSeek combines the answers to choose between walking, jumping and
 * dropping.
 */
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
    // The queries below use both without testing them, so a missing one has to be reported here.
    problems.Require(_targetNearRange && _groundObstacleDetectionPoint,
                     "needs `targetNearRange` and `groundObstacleDetectionPoint`");
}

bool AIPathfindingDetectionRange::IsTargetNear(Ref<Object> targetObject, Layer targetLayer) const {
    return std::ranges::count(_targetNearRange->GetOverlapObjects(LayerMask::Of(targetLayer)), targetObject) > 0;
}

bool AIPathfindingDetectionRange::IsGroundObstacleAhead() const {
    // Mirroring shows in the sign of the x scale, so a scale of -1 turns the ray round.
    const Vec2 ahead = Owner()->Right() * Sign(Owner()->Scale().x);
    return static_cast<bool>(Physics::Raycast(_groundObstacleDetectionPoint->Position(), ahead,
                                              _groundObstacleRaycastDistance, _groundObstacleLayer));
}

bool AIPathfindingDetectionRange::IsEdgeAgainst(const Bounds& body, float direction) const {
    constexpr float kAboveSoles = 0.05f;  // clear of level ground
    constexpr float kBeyond = 0.1f;       // what the body leans on, and no more
    const float front = direction > 0 ? body.max.x + kBeyond : body.min.x - kBeyond;
    // Spans two corners: just above the soles at the middle, and just beyond the front at half
    // height. A body from (0, 0) to (1, 2) that heads right gives a box from (0.5, 0.05) to (1.1,
    // 1).
    Bounds half = Bounds::Nothing();
    half.Include(Vec2(body.Center().x, body.min.y + kAboveSoles));
    half.Include(Vec2(front, body.Center().y));
    return Physics::OverlapBox(half.Center(), half.Size(), _groundObstacleLayer).WasSet();
}

}  // namespace tt
