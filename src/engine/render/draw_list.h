#pragma once

#include "engine/math/color.h"
#include "engine/math/math.h"
#include "engine/render/pixels.h"

#include <algorithm>
#include <optional>
#include <span>
#include <vector>

namespace tt {

class Texture;

/// Where the axes and origin of a flat space lie in another.
struct Affine2 {
    Vec2 x{1, 0};
    Vec2 y{0, 1};
    Vec2 origin;

    static Affine2 Of(const Affine& pose) { return {Vec2(pose.x), Vec2(pose.y), Vec2(pose.origin)}; }

    Vec2 Direction(Vec2 local) const { return x * local.x + y * local.y; }
    Vec2 Point(Vec2 local) const { return origin + Direction(local); }
    Affine2 operator*(const Affine2& inner) const {
        return {Direction(inner.x), Direction(inner.y), Point(inner.origin)};
    }
    /// Nothing for a space that is squashed flat.
    std::optional<Affine2> Inverse() const;
    /// The upright rectangle around a local one.
    Bounds Enclose(const Bounds& local) const {
        const Vec2 size = local.Size();
        return Bounds::Around(Point(local.Center()), glm::abs(x) * size.x + glm::abs(y) * size.y);
    }
    /// How much it magnifies along the longer of its axes.
    float Stretch() const { return std::sqrt(std::max(dot(x, x), dot(y, y))); }
};

/// The part `share` of `whole`, where shares run from (0, 0) at its bottom left to (1, 1).
inline Bounds PartOf(const Bounds& whole, const Bounds& share) {
    return {glm::mix(whole.min, whole.max, share.min), glm::mix(whole.min, whole.max, share.max)};
}

/// A colour as vertices carry it. An additive one adds its light and hides nothing.
inline Texel Premultiplied(Color color, bool additive = false) {
    const float alpha = Clamp01(color.a) * 255;
    // NOLINTNEXTLINE(bugprone-incorrect-roundings): never negative, and lround would be a call for every vertex.
    const auto byte = [alpha](float channel) { return static_cast<std::uint8_t>(Clamp01(channel) * alpha + 0.5f); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(additive ? 0.0f : 1.0f)};
}

struct Vertex {
    Vec2 position;
    Texel color;
    Vec2 uv;
};

/// The triangles of one view, back to front. Each run of one texture becomes one draw call.
/// Positions go in as world units, or for an overlay as screen pixels from the bottom left. A null texture is white.
class DrawList {
public:
    struct Batch {
        Texture* texture = nullptr;
        std::size_t firstVertex = 0;
        std::size_t vertexCount = 0;
        std::size_t firstIndex = 0;
        std::size_t indexCount = 0;  ///< Indices count from the batch's first vertex.
    };

    /// What the sorting groups around the renderer that is drawing, and its own settings, ask for.
    Color tint;
    float flash = 0;

    /// Empties the list. `toPixels` leads to the target's pixels, counted from its top left.
    void Begin(const Affine2& toPixels, const Bounds& visible);

    /// A convex polygon, such as a quad, with its corners in order around it.
    void AddPolygon(Texture* texture, std::span<const Vertex> corners);
    /// The rectangle `area` of the space `pose`. `uv.min` belongs to `area.min`. The parts `opaque` of `area` are
    /// wholly opaque in the texture: unless it is turned or its colour lets light through, Regroup leaves out what lies
    /// behind them.
    void AddRectangle(Texture* texture, const Affine2& pose, const Bounds& area, const Bounds& uv, Texel color,
                      std::span<const Bounds> opaque = {});

    const Affine2& ToPixels() const { return _toPixels; }
    /// Has a texture loaded as if it were drawn, at no draw call.
    void KeepReady(Texture& texture) { _batches.push_back({.texture = &texture}); }

    /// The pixels that one unit of length covers.
    float PixelsPerUnit() const { return _pixelsPerUnit; }
    /// What lies outside this cannot be seen.
    const Bounds& Visible() const { return _visible; }
    /// The texture that would cost no further draw call.
    Texture* CurrentTexture() const { return _batches.empty() ? nullptr : _batches.back().texture; }
    /// Whether something already drawn uses it, so that Regroup may join a shape of it to theirs.
    bool Uses(const Texture* texture) const { return std::ranges::find(_used, texture) != _used.end(); }

    /// Cuts upright rectangles down to what no later opaque part paints over, and moves each shape into an earlier
    /// batch of its texture, where nothing drawn in between overlaps it. The picture stays the same. Nothing may be
    /// added afterwards.
    void Regroup();

    std::span<const Batch> Batches() const { return _batches; }
    std::span<const Vertex> Vertices(const Batch& batch) const {
        return std::span(_vertices).subspan(batch.firstVertex, batch.vertexCount);
    }
    std::span<const int> Indices(const Batch& batch) const {
        return std::span(_indices).subspan(batch.firstIndex, batch.indexCount);
    }

private:
    /// What one call has added.
    struct Shape {
        Batch range;
        int indexOfFirstVertex = 0;
        bool isUpright = false;      ///< An upright rectangle in pixels, whose first and third vertices are opposite.
        std::size_t firstPiece = 0;  ///< What is left of it after CutHidden, in `_pieces`.
        std::size_t pieceCount = 0;
        bool isCut = false;
    };

    /// Parts of neighbouring shapes that hide what lies behind them, in pixels.
    struct Cover {
        std::size_t shape;      ///< The first of them.
        std::size_t lastShape;  ///< The last.
        Bounds area;
    };

    /// Adds the vertices, accounts for the indices that will follow, and returns the index of the first vertex.
    int Append(Texture* texture, std::span<const Vertex> vertices, std::size_t indexCount);
    /// Finds what is left of each upright rectangle behind the covers in front of it.
    void CutHidden();
    /// Writes a shape, or what is left of it, to the spare buffers, with its indices shifted by `shift`.
    void CopyShape(const Shape& shape, int shift);

    Affine2 _toPixels;
    Bounds _visible;
    float _pixelsPerUnit = 1;
    std::vector<Batch> _batches;
    std::vector<Texture*> _used;  ///< By the shapes, each once.
    std::vector<Shape> _shapes;
    std::vector<Vertex> _vertices;
    std::vector<int> _indices;
    std::vector<Cover> _covers;  ///< In the order of their shapes.
    std::vector<Bounds> _pieces;
    std::vector<Bounds> _spareBounds;
    std::vector<Vertex> _spareVertices;  ///< Regroup builds into these two, and swaps them in.
    std::vector<int> _spareIndices;
};

}  // namespace tt
