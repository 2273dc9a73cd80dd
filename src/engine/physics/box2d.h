#pragma once

// The bridge to the solver's own types. For this folder only.

#include "engine/physics/hull.h"

#include <box2d/box2d.h>

namespace tt {

inline b2Vec2 ToBox2d(Vec2 vector) { return {vector.x, vector.y}; }
inline Vec2 FromBox2d(b2Vec2 vector) { return {vector.x, vector.y}; }
inline b2AABB ToBox2d(const Bounds& bounds) { return {ToBox2d(bounds.min), ToBox2d(bounds.max)}; }
inline Bounds Grown(const Bounds& bounds, float margin) { return {bounds.min - margin, bounds.max + margin}; }

/// A hull as solver shapes: a capsule takes three, and a hull without area none.
class SolverShapes {
public:
    explicit SolverShapes(const Hull& hull);
    SolverShapes(const SolverShapes&) = delete;
    SolverShapes& operator=(const SolverShapes&) = delete;

    std::span<const b2Shape* const> All() const { return {_all.data(), _count}; }

private:
    void AddPolygon(const Hull& hull);

    std::array<b2CircleShape, 2> _circles;
    b2PolygonShape _polygon;
    std::array<const b2Shape*, 3> _all{};
    std::size_t _count = 0;
};

}  // namespace tt
