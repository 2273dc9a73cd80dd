#pragma once

#include "engine/math/curve.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

#include <span>
#include <vector>

namespace tt {

/// A band along a row of points. Its curve and gradient run from the first point (0) to the last (1).
class Ribbon : public Renderer {
public:
    float width = 0.3f;  ///< World units, whatever the object's scale.
    Curve widthAlong;    ///< Multiplies the width.
    Gradient gradient;
    Sprite sprite;  ///< Stretched over it, with its right end at the first point. Without one the band is plain.
    bool additive = false;

protected:
    Bounds BoundsAround(std::span<const Vec2> path) const;
    void DrawAlong(std::span<const Vec2> path, DrawList& list) const;

    TT_DESCRIBE(Ribbon, Renderer, width, widthAlong, gradient, sprite, additive)
};

/// The path that its object has lately taken, from the object backwards. Disabling it forgets the path.
class TrailRenderer final : public Ribbon {
public:
    static constexpr int kOrder = 1000;

    float time = 0.3f;         ///< Seconds of game time that the path lasts.
    float minDistance = 0.1f;  ///< Between its points.
    bool emitting = true;

    /// Call it after a jump in position, or the trail spans the jump.
    void Clear();

    Bounds WorldBounds() const override { return BoundsAround(_path); }
    void Draw(DrawList& list) override { DrawAlong(_path, list); }

protected:
    void OnLateFrame() override;
    void OnRendererDisable() override;

private:
    void Extend(Vec2 position);
    void Expire();

    std::vector<Vec2> _path;   ///< Newest first.
    std::vector<float> _ages;  ///< Of each point.

    TT_DESCRIBE(TrailRenderer, Ribbon, time, minDistance, emitting, Clear)
};

/// A band through given points.
class LineRenderer final : public Ribbon {
public:
    std::vector<Vec2> points;
    bool worldSpace = false;

    void SetColors(Color start, Color end) { gradient.keys = {{0, start}, {1, end}}; }

    Bounds WorldBounds() const override { return BoundsAround(WorldPoints()); }
    void Draw(DrawList& list) override { DrawAlong(WorldPoints(), list); }

private:
    std::vector<Vec2> WorldPoints() const;

    TT_DESCRIBE(LineRenderer, Ribbon, points, worldSpace)
};

}  // namespace tt
