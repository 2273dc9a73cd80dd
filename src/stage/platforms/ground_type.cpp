/*
 * Validates that a piece of ground has a collider and that its origin sits at the collider's upper
 * surface.
 */
#include "stage/platforms/ground_type.h"

#include "engine/physics/collider.h"

namespace tt {

TT_REGISTER(GroundType)

void GroundType::Check(Problems& problems) const {
    const Ref<Collider> collider = Get<Collider>();
    problems.Require(collider.WasSet(), "needs a collider");
    if (!collider) return;

    constexpr float kTolerance = 0.1f;
    const Vec2 origin = Position();
    const Vec2 above = origin + Vec2(0, 2 * kTolerance);
    // The origin may be less than 0.1 away from the collider, while the point 0.2 above it must
    // not be its own closest point, which rules out an origin buried deeper.
    const bool isOnTop =
        distance(collider->ClosestPoint(origin), origin) < kTolerance && collider->ClosestPoint(above) != above;
    problems.Require(isOnTop, "its origin must lie on top of its collider, because fallen fighters are revived there");
}

}  // namespace tt
