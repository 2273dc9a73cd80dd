/*
 * Carries quads from a graphic's own space to the draw list. Quad tints the brush and sends plain
 * rectangles straight on; the others become polygons that are slanted, cut by the brush's window,
 * posed, and cut by the mask. The window is therefore in the graphic's space and the mask in world
 * space. The list and the mask are borrowed and must outlive the painter.
 */
#include "engine/ui/mesh/painter.h"

namespace tt {

namespace {

/// Room for the outlines and shadows that stand out of a graphic's rectangle.
constexpr float kOverhang = 32;
constexpr float kScaleTolerance = 1e-3f;

}  // namespace

Painter::Painter(DrawList& list, const Affine& toWorld, const Surroundings& surroundings, float canvasScale)
    : _list(list),
      _pose(Affine2::Of(surroundings.squeeze * toWorld)),
      _tint(surroundings.tint),
      _mask(surroundings.mask.get()) {
    const Affine2 toPixels = list.ToPixels() * _pose;
    const float atRest = canvasScale * list.PixelsPerUnit();
    // Pixel y counts downwards, hence the minus. A canvasScale of 0 leaves no tolerance, so the
    // strict comparison below fails.
    const float error = distance(toPixels.x, Vec2(atRest, 0)) + distance(toPixels.y, Vec2(0, -atRest));
    _isOnPixelGrid = error < atRest * kScaleTolerance;
}

Painter Painter::Shifted(Vec2 offset, Color tint) const {
    Painter copy = *this;
    // Only the origin moves, so the pixel grid flag still holds for the copy. The mask stays where
    // it was.
    copy._pose.origin = _pose.Point(offset);
    copy._tint = _tint * tint;
    return copy;
}

bool Painter::CanShow(const Bounds& area) const {
    return _tint.a > 0 && _pose.Stretch() > 0 &&
           _pose.Enclose({area.min - kOverhang, area.max + kOverhang}).Overlaps(_list.Visible());
}

Vec2 Painter::Snapped(Vec2 point) const {
    if (!_isOnPixelGrid) return point;
    const Vec2 pixel = _list.ToPixels().Point(_pose.Point(point));
    // At 2 pixels per unit, a point at pixel (10.4, 20.4) moves by (-0.2, 0.2) units to reach (10,
    // 20).
    return point + (glm::round(pixel) - pixel) * Vec2(1, -1) / PixelsPerUnit();
}

void Painter::Quad(const Brush& brush, const Bounds& area, const Bounds& uv) {
    const Color tinted = brush.color * _tint;  // The list adds the canvas's own tint.
    if (tinted.a <= 0) return;
    const Texel color = Premultiplied(tinted, brush.additive);
    if (!brush.window && !_mask && brush.slant == 0) return _list.AddRectangle(brush.texture, _pose, area, uv, color);

    Polygon quad{{area.min, uv.min},
                 {{area.max.x, area.min.y}, {uv.max.x, uv.min.y}},
                 {area.max, uv.max},
                 {{area.min.x, area.max.y}, {uv.min.x, uv.max.y}}};
    for (Corner& corner : quad) corner.position.x += brush.slant * (corner.position.y - brush.baseline);
    if (!brush.window) return AddMasked(std::move(quad), brush.texture, color);

    for (const Polygon& pane : brush.window->pieces) {
        // Clip changes its subject, so each pane starts from a fresh copy. Panes do not overlap,
        // so a translucent colour is not laid down twice.
        Polygon part = quad;
        Clip(part, pane);
        AddMasked(std::move(part), brush.texture, color);
    }
}

void Painter::AddMasked(Polygon polygon, Texture* texture, Texel color) {
    for (Corner& corner : polygon) corner.position = _pose.Point(corner.position);
    if (!_mask) return Add(polygon, texture, color);

    for (const Polygon& pane : _mask->pieces) {
        Polygon part = polygon;
        Clip(part, pane);
        Add(part, texture, color);
    }
}

void Painter::Add(const Polygon& polygon, Texture* texture, Texel color) {
    if (polygon.empty()) return;
    std::vector<Vertex> vertices;
    vertices.reserve(polygon.size());
    for (const Corner& corner : polygon) vertices.push_back({corner.position, color, corner.uv});
    _list.AddPolygon(texture, vertices);
}

}  // namespace tt
