#pragma once

#include "engine/math/math.h"

#include <array>
#include <span>

namespace tt {

/// A convex shape: all that lies within `radius` of a point (a circle), of two (a capsule), or of a polygon.
struct Hull {
    static constexpr int kMaxPoints = 8;

    std::array<Vec2, kMaxPoints> points;
    int count = 0;
    float radius = 0;

    static Hull Circle(Vec2 center, float radius) { return {{center}, 1, radius}; }
    static Hull Box(Vec2 center, Vec2 halfWidth, Vec2 halfHeight);

    std::span<const Vec2> Points() const { return {points.data(), static_cast<std::size_t>(count)}; }
    Bounds GetBounds() const;
    /// How far the shape extends along a unit vector.
    float Reach(Vec2 direction) const;
    /// True when the gap between the two is `margin` at most.
    bool Touches(const Hull& other, float margin = 0) const;
    Vec2 ClosestPoint(Vec2 point) const;
};

}  // namespace tt
