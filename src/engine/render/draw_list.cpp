#include "engine/render/draw_list.h"

namespace tt {
namespace {

Texel Tinted(Texel texel, Texel tint) {
    const auto times = [](int a, int b) { return static_cast<std::uint8_t>((a * b + 127) / 255); };
    return {times(texel.r, tint.r), times(texel.g, tint.g), times(texel.b, tint.b), times(texel.a, tint.a)};
}

}  // namespace

std::optional<Affine2> Affine2::Inverse() const {
    const float determinant = x.x * y.y - x.y * y.x;
    if (!std::isnormal(determinant)) return std::nullopt;
    Affine2 inverse{Vec2(y.y, -x.y) / determinant, Vec2(-y.x, x.x) / determinant, {}};
    inverse.origin = -inverse.Direction(origin);
    return inverse;
}

void DrawList::Begin(const Affine2& toPixels, const Bounds& visible) {
    _toPixels = toPixels;
    _visible = visible;
    _pixelsPerUnit = toPixels.Stretch();
    _batches.clear();
    _vertices.clear();
    _indices.clear();
    tint = kWhite;
    flash = 0;
}

void DrawList::AddTriangles(Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices) {
    if (indices.empty()) return;
    const int first = Append(texture, vertices, indices.size());
    for (int index : indices) _indices.push_back(first + index);
}

void DrawList::AddPolygon(Texture* texture, std::span<const Vertex> corners) {
    if (corners.size() < 3) return;
    const int first = Append(texture, corners, 3 * (corners.size() - 2));
    const int last = first + static_cast<int>(corners.size()) - 1;
    for (int corner = first + 1; corner < last; ++corner) {
        for (int index : {first, corner, corner + 1}) _indices.push_back(index);
    }
}

void DrawList::AddRectangle(Texture* texture, const Affine2& pose, const Bounds& area, const Bounds& uv, Texel color) {
    const Vertex corners[] = {{pose.Point(area.min), color, uv.min},
                              {pose.Point({area.max.x, area.min.y}), color, {uv.max.x, uv.min.y}},
                              {pose.Point(area.max), color, uv.max},
                              {pose.Point({area.min.x, area.max.y}), color, {uv.min.x, uv.max.y}}};
    AddPolygon(texture, corners);
}

int DrawList::Append(Texture* texture, std::span<const Vertex> vertices, std::size_t indexCount) {
    if (_batches.empty() || _batches.back().texture != texture || _batches.back().indexCount == 0) {
        _batches.push_back({.texture = texture, .firstVertex = _vertices.size(), .firstIndex = _indices.size()});
    }
    Batch& batch = _batches.back();
    const int first = static_cast<int>(batch.vertexCount);
    batch.vertexCount += vertices.size();
    batch.indexCount += indexCount;

    const bool isTinted = tint != kWhite;
    const Texel factor = isTinted ? Premultiplied(tint) : Texel{};
    for (const Vertex& vertex : vertices) {
        // The device refuses a whole batch for one coordinate that rounding has pushed off its texture.
        const Vec2 uv{Clamp01(vertex.uv.x), Clamp01(vertex.uv.y)};
        _vertices.push_back(
            {_toPixels.Point(vertex.position), isTinted ? Tinted(vertex.color, factor) : vertex.color, uv});
    }
    return first;
}

}  // namespace tt
