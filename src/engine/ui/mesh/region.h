#pragma once

#include <vector>

#include "engine/math/math.h"

namespace tt {

/// A corner of a polygon, with the texture coordinates that follow it through clipping.
struct Corner {
    Vec2 position{};
    Vec2 uv{};
};

/// A convex polygon, wound either way.
using Polygon = std::vector<Corner>;

/// An area made of convex pieces that do not overlap. Fills and masks cut geometry with regions, which costs no draw
/// call and lets drawing and touch agree exactly.
struct Region {
    std::vector<Polygon> pieces;

    static Region Rectangle(Vec2 low, Vec2 high);
    static Region Ellipse(Vec2 low, Vec2 high);
    /// The part of a rectangle that a clock hand at its centre sweeps. Both are in turns, clockwise from the top.
    static Region Sweep(Vec2 low, Vec2 high, float start, float sweep);

    bool Contains(Vec2 point) const;
    Region Intersection(const Region& other) const;
};

/// Cuts away what lies outside `window`, leaving `subject` empty if nothing is inside.
void Clip(Polygon& subject, const Polygon& window);

}  // namespace tt
