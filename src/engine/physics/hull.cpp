/*
 * Measures convex shapes as a core of points with a radius around it. Box2D finds the distance
 * between the bare cores, and Touches and ClosestPoint then allow for the radii. A cheap test of
 * single points spares Touches that search in plain cases. A hull needs at least one point for
 * this.
 */
#include "engine/physics/hull.h"

#include "engine/physics/box2d.h"

#include <box2d/b2_distance.h>

namespace tt {
namespace {

/// The nearest points of two hulls, leaving out their radii.
b2DistanceOutput Nearest(const Hull& first, const Hull& second) {
    std::array<b2Vec2, Hull::kMaxPoints> firstPoints;
    std::array<b2Vec2, Hull::kMaxPoints> secondPoints;
    for (int i = 0; i < first.count; ++i) firstPoints[i] = ToBox2d(first.points[i]);
    for (int i = 0; i < second.count; ++i) secondPoints[i] = ToBox2d(second.points[i]);

    b2DistanceInput input{};
    // The proxies keep pointers to these arrays, so both must live until b2Distance returns.
    input.proxyA.Set(firstPoints.data(), first.count, 0);
    input.proxyB.Set(secondPoints.data(), second.count, 0);
    input.transformA.SetIdentity();
    input.transformB.SetIdentity();
    b2SimplexCache cache{};
    b2DistanceOutput output{};
    b2Distance(&output, &cache, &input);
    return output;
}

/// Settles most overlaps without the search for nearest points: a large sensor simply holds what it finds.
bool PlainlyHolds(const Hull& hull, Vec2 point) {
    if (hull.count < 3) return distance(hull.points[0], point) <= hull.radius;
    int turns = 0;
    for (int i = 0, before = hull.count - 1; i < hull.count; before = i++) {
        const Vec2 edge = hull.points[i] - hull.points[before];
        const Vec2 toPoint = point - hull.points[before];
        const float side = edge.x * toPoint.y - edge.y * toPoint.x;
        // Inside a square all four sides agree, and the sum is 4 or -4 by winding. Beyond one edge
        // it is 2 in size and on an edge 3, so both go on to the full search.
        turns += (side > 0) - (side < 0);
    }
    return std::abs(turns) == hull.count;
}

/// Shapes that overlap may still measure this far apart.
constexpr float kRounding = 1e-4f;

}  // namespace

Hull Hull::Box(Vec2 center, Vec2 halfWidth, Vec2 halfHeight) {
    return {{center - halfWidth - halfHeight, center + halfWidth - halfHeight, center + halfWidth + halfHeight,
             center - halfWidth + halfHeight},
            4};
}

Bounds Hull::GetBounds() const {
    Bounds bounds{points[0], points[0]};
    for (const Vec2& point : Points()) bounds.Include(point);
    return Grown(bounds, radius);
}

float Hull::Reach(Vec2 direction) const {
    // Starts below everything, as a hull behind the origin has a negative reach.
    float reach = -kInfinity;
    for (const Vec2& point : Points()) reach = std::max(reach, dot(point, direction));
    return reach + radius;
}

bool Hull::Touches(const Hull& other, float margin) const {
    if (PlainlyHolds(*this, other.points[0]) || PlainlyHolds(other, points[0])) return true;
    return Nearest(*this, other).distance <= radius + other.radius + margin + kRounding;
}

Vec2 Hull::ClosestPoint(Vec2 point) const {
    const b2DistanceOutput nearest = Nearest(*this, Circle(point, 0));
    if (nearest.distance <= radius + kRounding) return point;
    // For a circle of radius 1 at (0, 0) and the point (3, 0), the core's nearest point is the
    // centre, and one unit towards the point gives (1, 0).
    return MoveTowards(FromBox2d(nearest.pointA), point, radius);
}

}  // namespace tt
