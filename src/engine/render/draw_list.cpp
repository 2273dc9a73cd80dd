#include "engine/render/draw_list.h"

namespace tt {
namespace {

Texel Tinted(Texel texel, Texel tint) {
    const auto times = [](int a, int b) { return static_cast<std::uint8_t>((a * b + 127) / 255); };
    return {times(texel.r, tint.r), times(texel.g, tint.g), times(texel.b, tint.b), times(texel.a, tint.a)};
}

/// Shapes that will be one draw call.
struct Group {
    Texture* texture;
    std::vector<std::size_t> shapes;
    std::vector<Bounds> areas;  ///< The pixels that each may touch.
    Bounds whole = Bounds::Nothing();

    void Add(std::size_t shape, const Bounds& area) {
        shapes.push_back(shape);
        areas.push_back(area);
        whole.Include(area);
    }

    bool Overlaps(const Bounds& area) const {
        return whole.Overlaps(area) &&
               std::ranges::any_of(areas, [&](const Bounds& own) { return own.Overlaps(area); });
    }
};

Bounds AreaOf(std::span<const Vertex> vertices) {
    Bounds area = Bounds::Nothing();
    for (const Vertex& vertex : vertices) area.Include(vertex.position);
    return area;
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
    _used.clear();
    _shapes.clear();
    _vertices.clear();
    _indices.clear();
    tint = kWhite;
    flash = 0;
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

void DrawList::Regroup() {
    std::vector<Group> groups;
    for (std::size_t i = 0; i < _shapes.size(); ++i) {
        const Batch& shape = _shapes[i].range;
        const Bounds area = AreaOf(Vertices(shape));
        // The earliest group that it may join leaves the later ones smallest, and so least in the way of others.
        Group* joined = nullptr;
        for (auto group = groups.rbegin(); group != groups.rend(); ++group) {
            if (group->texture == shape.texture) joined = &*group;
            if (group->Overlaps(area)) break;
        }
        (joined ? *joined : groups.emplace_back(Group{shape.texture})).Add(i, area);
    }

    std::erase_if(_batches, [](const Batch& batch) { return batch.indexCount > 0; });  // KeepReady's stay.
    _spareVertices.clear();
    _spareIndices.clear();
    for (const Group& group : groups) {
        Batch joined{
            .texture = group.texture, .firstVertex = _spareVertices.size(), .firstIndex = _spareIndices.size()};
        for (const std::size_t i : group.shapes) {
            const auto& [shape, indexOfFirstVertex] = _shapes[i];
            const int shift = static_cast<int>(joined.vertexCount) - indexOfFirstVertex;
            _spareVertices.insert(_spareVertices.end(), Vertices(shape).begin(), Vertices(shape).end());
            for (const int index : Indices(shape)) _spareIndices.push_back(index + shift);
            joined.vertexCount += shape.vertexCount;
            joined.indexCount += shape.indexCount;
        }
        _batches.push_back(joined);
    }
    _vertices.swap(_spareVertices);
    _indices.swap(_spareIndices);
}

int DrawList::Append(Texture* texture, std::span<const Vertex> vertices, std::size_t indexCount) {
    if (_batches.empty() || _batches.back().texture != texture || _batches.back().indexCount == 0) {
        _batches.push_back({.texture = texture, .firstVertex = _vertices.size(), .firstIndex = _indices.size()});
        if (!Uses(texture)) _used.push_back(texture);
    }
    Batch& batch = _batches.back();
    const int first = static_cast<int>(batch.vertexCount);
    _shapes.push_back({{texture, _vertices.size(), vertices.size(), _indices.size(), indexCount}, first});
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
