/*
 * Turns an Image's settings into quads and answers touches with the same geometry. DrawnArea fits
 * the picture into the rectangle, and Strips cuts each axis of that area into borders and middle
 * pieces. Paint draws the grid that the two axes form, cut to FilledRegion when a fill is partial.
 * IsHit can use the same strips the other way, from a point to a place on the sprite.
 */
#include "engine/ui/image.h"

#include "engine/content/register.h"
#include "engine/ui/mesh/painter.h"

namespace tt {

TT_REGISTER(Image)

namespace {

/// Keeps a sliver of a tile from flooding the draw list.
constexpr float kSmallestTile = 4;

}  // namespace

Bounds Image::DrawnArea() const {
    const Bounds area = Area();
    const Vec2 natural = sprite.PixelSize();
    if (!keepAspect || natural.x * natural.y <= 0) return area;
    // A 50 by 50 sprite in a 200 by 100 rectangle has room for (4, 2); the smaller factor gives
    // 100 by 100, centred.
    const Vec2 room = area.Size() / natural;
    return Bounds::Around(area.Center(), natural * std::min(room.x, room.y));
}

Region Image::FilledRegion() const {
    Bounds area = DrawnArea();
    const float amount = std::isnan(fillAmount) ? 0 : Clamp01(fillAmount);
    const Vec2 hidden = area.Size() * (1 - amount);
    switch (fill) {
        case Fill::None: break;
        case Fill::FromLeft: area.max.x -= hidden.x; break;
        case Fill::FromRight: area.min.x += hidden.x; break;
        case Fill::FromBottom: area.max.y -= hidden.y; break;
        case Fill::FromTop: area.min.y += hidden.y; break;
        case Fill::Clockwise: return Region::Sweep(area.min, area.max, fillStart / 360, amount);
        // Sweep turns clockwise, so it starts early and ends at fillStart: 90 degrees with an
        // amount of 0.25 sweeps from 0 to 0.25 turns.
        case Fill::CounterClockwise: return Region::Sweep(area.min, area.max, fillStart / 360 - amount, amount);
    }
    return Region::Rectangle(area.min, area.max);
}

bool Image::IsStretchedWhole() const {
    const Border border = sprite.PixelBorder();
    const bool hasBorder = border.left + border.right + border.top + border.bottom > 0;
    return keepAspect || mode == ImageMode::Simple || (mode == ImageMode::Sliced && !hasBorder);
}

float Image::UnitsPerPixel(Vec2 size) const {
    const Vec2 natural = sprite.PixelSize();
    if (IsStretchedWhole()) return std::max(size.x / natural.x, size.y / natural.y);

    const Border border = sprite.PixelBorder();
    const Vec2 margins(border.left + border.right, border.top + border.bottom);
    float scale = borderScale;
    if (margins.x > 0 && margins.y == 0) scale *= size.y / natural.y;
    for (const int axis : {0, 1}) {
        // One scale serves both axes, so it shrinks until both pairs of borders fit: margins of 40
        // in a width of 20 bring 1 down to 0.5.
        if (margins[axis] * scale > size[axis]) scale = size[axis] / margins[axis];
    }
    return scale;
}

std::vector<Image::Strip> Image::Strips(int axis, const Bounds& area) const {
    const float from = area.min[axis], to = area.max[axis];
    if (IsStretchedWhole()) return {{from, to, 0, 1}};

    const Border border = sprite.PixelBorder();
    const float low = axis == 0 ? border.left : border.bottom, high = axis == 0 ? border.right : border.top;
    const float natural = sprite.PixelSize()[axis], scale = UnitsPerPixel(area.Size());
    const Strip middle{from + low * scale, to - high * scale, low / natural, 1 - high / natural};
    const float tile =
        mode == ImageMode::Tiled ? std::max((natural - low - high) * scale, kSmallestTile) : middle.to - middle.from;

    std::vector<Strip> strips;
    if (low > 0) strips.push_back({from, middle.from, 0, middle.spriteFrom});
    // With 160 units of middle and tiles of 60 there are three, the last 40 wide and cut short in
    // the sprite too. A stretched middle with no width gets none, which avoids dividing by zero.
    const int tiles = tile > 0 ? CeilToInt((middle.to - middle.from) / tile) : 0;
    for (int i = 0; i < tiles; ++i) {
        const float start = middle.from + static_cast<float>(i) * tile, end = i + 1 < tiles ? start + tile : middle.to;
        strips.push_back(
            {start, end, middle.spriteFrom, Lerp(middle.spriteFrom, middle.spriteTo, (end - start) / tile)});
    }
    if (high > 0) strips.push_back({middle.to, to, middle.spriteTo, 1});
    return strips;
}

void Image::Paint(Painter& painter) const {
    const Bounds area = DrawnArea();
    if (area.Size().x <= 0 || area.Size().y <= 0) return;

    // Negated so that NaN counts as cut; FilledRegion then takes it as 0 and uncovers nothing.
    const bool isCut = fill != Fill::None && !(fillAmount >= 1);
    const Region window = isCut ? FilledRegion() : Region();
    Painter::Brush brush{.color = color, .additive = additive, .window = isCut ? &window : nullptr};
    if (!sprite) return painter.Quad(brush, area, {});

    brush.texture = sprite.TextureAt(painter.PixelsPerUnit() * UnitsPerPixel(area.Size()), &painter.List());
    // Going on with a null texture would paint plain blocks, as for an image with no sprite.
    if (!brush.texture) return;
    const Bounds uv = sprite.Uv();
    const std::vector<Strip> columns = Strips(0, area);
    for (const Strip& y : Strips(1, area)) {
        for (const Strip& x : columns) {
            painter.Quad(brush, {{x.from, y.from}, {x.to, y.to}},
                         {uv.min + uv.Size() * Vec2(x.spriteFrom, y.spriteFrom),
                          uv.min + uv.Size() * Vec2(x.spriteTo, y.spriteTo)});
        }
    }
}

bool Image::IsHit(Vec2 point) const {
    // `reach` applies only here; once opacity decides, a touch must land in the drawn area.
    if (alphaThreshold <= 0 || !sprite) return Graphic::IsHit(point);

    const Bounds area = DrawnArea();
    if (!area.Contains(point)) return false;
    Vec2 share;
    for (const int axis : {0, 1}) {
        for (const Strip& strip : Strips(axis, area)) {
            // The strips ascend, so the last one that starts at or before the point sets the
            // share.
            if (point[axis] < strip.from) break;
            share[axis] = Lerp(strip.spriteFrom, strip.spriteTo, InverseLerp(strip.from, strip.to, point[axis]));
        }
    }
    return sprite.AlphaAt(share) >= alphaThreshold;
}

}  // namespace tt
