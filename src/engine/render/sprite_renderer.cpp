#include "engine/render/sprite_renderer.h"

#include "engine/content/register.h"
#include "engine/render/atlas_store.h"

#include <array>

namespace tt {

TT_REGISTER(SpriteRenderer)

namespace {

/// Tiles too small to make out are stretched instead, so that a bad size cannot flood the draw list.
constexpr float kMostTilesInView = 256;
/// Opaque blocks of a sprite beyond these are drawn but hide nothing.
constexpr std::size_t kMostOpaque = 16;

/// Draws rectangles of one sprite with one pose and colour.
struct Painter {
    DrawList& list;
    const SpriteData& sprite;
    Texture* texture;
    Affine2 pose;
    Color color;
    bool additive;

    /// Shows the part `share` of the sprite over `area`.
    void Paint(const Bounds& area, const Bounds& share) const {
        // Columns of a turned sprite could leave cracks between them.
        if (sprite.cover.empty() || pose.x.y != 0 || pose.y.x != 0) return PaintWhole(area, share);
        for (const Bounds& column : sprite.cover) {
            const Bounds part{glm::max(column.min, share.min), glm::min(column.max, share.max)};
            if (part.min.x >= part.max.x || part.min.y >= part.max.y) continue;
            PaintWhole(PartOf(area, {(part.min - share.min) / share.Size(), (part.max - share.min) / share.Size()}),
                       part);
        }
    }

    void PaintWhole(const Bounds& area, const Bounds& share) const {
        const Bounds uv = PartOf(sprite.uv, share);
        // The draw list decides from the colour, the pose and the tint whether these hide what lies behind.
        std::array<Bounds, kMostOpaque> opaque;
        std::size_t opaqueCount = 0;
        for (const Bounds& block : std::span(sprite.opaque).first(std::min(sprite.opaque.size(), kMostOpaque))) {
            const Bounds part{glm::max(block.min, share.min), glm::min(block.max, share.max)};
            if (part.min.x >= part.max.x || part.min.y >= part.max.y) continue;
            opaque[opaqueCount++] =
                PartOf(area, {(part.min - share.min) / share.Size(), (part.max - share.min) / share.Size()});
        }
        list.AddRectangle(texture, pose, area, uv, Premultiplied(color, additive),
                          std::span(opaque).first(opaqueCount));
        if (list.flash <= 0) return;
        // Without a silhouette, the nearest thing to white is the sprite's own light on top of itself.
        const Color wash = kWhite.WithAlpha(color.a * Clamp01(list.flash));
        list.AddRectangle(texture, pose, area, sprite.hasSilhouette ? PartOf(sprite.silhouetteUv, share) : uv,
                          Premultiplied(wash, additive || !sprite.hasSilhouette));
    }
};

struct Span {
    float from = 0;
    float to = 0;
};

/// How one axis of a sliced or tiled sprite is cut into pieces.
struct Axis {
    Span filled;    ///< In the object's space.
    Span visible;   ///< Likewise.
    float natural;  ///< The sprite's own length.
    float lowBorder;
    float highBorder;
    bool tiles;

    /// Calls `piece(place, share)` from low to high. Neighbours get the very same number for their common edge.
    template <class Piece>
    void Cut(Piece piece) const {
        const float borders = lowBorder + highBorder;
        const float squeeze = borders > 0 ? Clamp01((filled.to - filled.from) / borders) : 1;
        const Span middle{filled.from + lowBorder * squeeze, filled.to - highBorder * squeeze};
        const Span middleShare{lowBorder / natural, 1 - highBorder / natural};
        if (lowBorder > 0) piece({filled.from, middle.from}, {0, middleShare.from});
        if (middle.to > middle.from) CutMiddle(middle, middleShare, piece);
        if (highBorder > 0) piece({middle.to, filled.to}, {middleShare.to, 1});
    }

    template <class Piece>
    void CutMiddle(Span middle, Span share, Piece piece) const {
        const float tile = natural - lowBorder - highBorder;
        const Span shown{std::max(middle.from, visible.from), std::min(middle.to, visible.to)};
        if (!tiles || tile <= 0 || shown.to - shown.from > kMostTilesInView * tile) return piece(middle, share);
        const auto edge = [&](int index) {
            return std::min(middle.from + static_cast<float>(index) * tile, middle.to);
        };
        const int end = CeilToInt((shown.to - middle.from) / tile);
        for (int index = FloorToInt((shown.from - middle.from) / tile); index < end; ++index) {
            const Span place{edge(index), edge(index + 1)};
            piece(place, {share.from, Lerp(share.from, share.to, (place.to - place.from) / tile)});
        }
    }
};

void PaintCut(const Painter& painter, const Bounds& filled, bool tiles) {
    const std::optional<Affine2> toLocal = painter.pose.Inverse();
    if (!toLocal) return;
    const Bounds visible = toLocal->Enclose(painter.list.Visible());
    const Vec2 natural = painter.sprite.bounds.Size();
    const Border& border = painter.sprite.pixelBorder;
    const Vec2 low = Vec2(border.left, border.bottom) * painter.sprite.unitsPerPixel;
    const Vec2 high = Vec2(border.right, border.top) * painter.sprite.unitsPerPixel;
    const auto axis = [&](int i) {
        return Axis{
            {filled.min[i], filled.max[i]}, {visible.min[i], visible.max[i]}, natural[i], low[i], high[i], tiles};
    };
    axis(1).Cut([&](Span y, Span v) {
        axis(0).Cut([&](Span x, Span u) {
            painter.Paint({{x.from, y.from}, {x.to, y.to}}, {{u.from, v.from}, {u.to, v.to}});
        });
    });
}

}  // namespace

Bounds SpriteRenderer::UnflippedBounds() const {
    if (!sprite) return {};
    Bounds bounds = sprite.Data()->bounds;
    if (mode == DrawMode::Simple) return bounds;
    const Vec2 natural = bounds.Size();
    for (int axis : {0, 1}) {
        if (size[axis] <= 0 || natural[axis] <= 0) continue;
        bounds.min[axis] *= size[axis] / natural[axis];
        bounds.max[axis] = bounds.min[axis] + size[axis];
    }
    return bounds;
}

Bounds SpriteRenderer::LocalBounds() const {
    const Bounds bounds = UnflippedBounds();
    return flipX || flipY ? Bounds::Around(bounds.Center() * Flip(), bounds.Size()) : bounds;
}

void SpriteRenderer::Draw(DrawList& list) {
    if (!sprite || color.a <= 0) return;
    const SpriteData& data = *sprite.Data();
    Affine2 pose = Pose();
    pose.x *= Flip().x;
    pose.y *= Flip().y;
    const float screenPixels = list.PixelsPerUnit() * pose.Stretch() * data.unitsPerPixel;
    Texture* texture = sprite.TextureAt(screenPixels, &list);
    if (!texture || screenPixels <= 0) return;

    const Painter painter{list, data, texture, pose, color, additive};
    if (mode == DrawMode::Simple) {
        painter.Paint(data.bounds, {{0, 0}, {1, 1}});
    } else {
        PaintCut(painter, UnflippedBounds(), mode == DrawMode::Tiled);
    }
}

}  // namespace tt
