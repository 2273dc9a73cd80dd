#pragma once

#include "engine/render/draw_list.h"
#include "engine/ui/mesh/surroundings.h"

namespace tt {

/// Takes one graphic's rectangles, in its own space, to the draw list: posed, tinted and masked.
class Painter {
public:
    struct Brush {
        Texture* texture = nullptr;
        Color color;
        bool additive = false;
        const Region* window = nullptr;  ///< If set, only what lies inside it is painted.
        float slant = 0;                 ///< Moves each point right by this much of its height above `baseline`.
        float baseline = 0;
    };

    /// `canvasScale` is the world scale of an object at rest on its canvas, or 0 if there is no such thing.
    Painter(DrawList& list, const Affine& toWorld, const Surroundings& surroundings, float canvasScale);

    void Quad(const Brush& brush, const Bounds& area, const Bounds& uv);
    /// A painter for a moved and tinted copy.
    Painter Shifted(Vec2 offset, Color tint) const;

    /// False when it is faded out, scaled to nothing or well outside the view.
    bool CanShow(const Bounds& area) const;
    float Opacity() const { return _tint.a; }
    float PixelsPerUnit() const { return _pose.Stretch() * _list.PixelsPerUnit(); }
    /// What it paints into, as far as choosing a texture goes.
    const DrawList& List() const { return _list; }
    /// Whether the object is upright and at rest, so that a picture can be set on it texel for pixel.
    bool IsOnPixelGrid() const { return _isOnPixelGrid; }
    /// The nearest point that falls on the corner of a pixel, if the object is on the grid.
    Vec2 Snapped(Vec2 point) const;

private:
    void AddMasked(Polygon polygon, Texture* texture, Texel color);
    void Add(const Polygon& polygon, Texture* texture, Texel color);

    DrawList& _list;
    Affine2 _pose;
    Color _tint;
    const Region* _mask;
    bool _isOnPixelGrid;
};

}  // namespace tt
