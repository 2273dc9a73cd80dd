#include "engine/physics/box2d.h"

#include <cmath>

namespace tt {
namespace {

/// The solver welds corners that are closer than this, and cannot work with what is left.
constexpr float kThinnest = 2 * b2_linearSlop;
/// Far beyond any stage. The solver's sums lose all precision out there, and its time of impact fails outright, so a
/// shape that reaches further (from a size that content got wrong) gets no solver shape at all.
constexpr float kFarthest = 1e5f;

bool IsWithinReach(const Hull& hull) {
    const auto near = [](float value) { return std::isfinite(value) && std::abs(value) < kFarthest; };
    for (int i = 0; i < hull.count; ++i) {
        if (!near(hull.points[i].x) || !near(hull.points[i].y)) return false;
    }
    return near(hull.radius);
}

bool HasArea(const Hull& hull) {
    float doubleArea = 0;
    float outline = 0;
    for (int i = 0; i < hull.count; ++i) {
        const Vec2 from = hull.points[i] - hull.points[0];
        const Vec2 to = hull.points[(i + 1) % hull.count] - hull.points[0];
        doubleArea += b2Cross(ToBox2d(from), ToBox2d(to));
        outline += distance(from, to);
    }
    return std::abs(doubleArea) > kThinnest * outline / 2;
}

}  // namespace

SolverShapes::SolverShapes(const Hull& hull) {
    if (!IsWithinReach(hull)) return;
    if (hull.count > 2) {
        AddPolygon(hull);
        return;
    }
    if (hull.radius < kThinnest) return;
    for (int i = 0; i < hull.count; ++i) {
        _circles[i].m_p = ToBox2d(hull.points[i]);
        _circles[i].m_radius = hull.radius;
        _all[_count++] = &_circles[i];
    }
    if (hull.count == 2) {
        // Polygons have a skin, which must not stand out from the round ends.
        const Vec2 along = (hull.points[1] - hull.points[0]) / 2.0f;
        const Vec2 across = Normalized(Vec2(-along.y, along.x)) * (hull.radius - b2_polygonRadius);
        AddPolygon(Hull::Box(hull.points[0] + along, along, across));
    }
}

void SolverShapes::AddPolygon(const Hull& hull) {
    if (!HasArea(hull)) return;
    std::array<b2Vec2, Hull::kMaxPoints> corners;
    for (int i = 0; i < hull.count; ++i) corners[i] = ToBox2d(hull.points[i]);
    _polygon.Set(corners.data(), hull.count);
    _all[_count++] = &_polygon;
}

}  // namespace tt
