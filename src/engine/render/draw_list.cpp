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

/// Rectangles smaller than this many pixels are drawn whole: cutting them would save less than it costs.
constexpr float kLeastCut = 64 * 64;
/// What is left of a rectangle is cut no further once it is in this many pieces.
constexpr std::size_t kMostPieces = 64;
/// Covers whose edges are this close in pixels are level with each other.
constexpr float kLevel = 0.01f;
/// A cut must hide this many pixels for each piece that it adds, as each costs the device more than filling them.
constexpr float kLeastHiddenByPiece = 1024;

float AreaOf(std::span<const Bounds> pieces) {
    float area = 0;
    for (const Bounds& piece : pieces) area += piece.Size().x * piece.Size().y;
    return area;
}

Bounds AreaOf(std::span<const Vertex> vertices) {
    Bounds area = Bounds::Nothing();
    for (const Vertex& vertex : vertices) area.Include(vertex.position);
    return area;
}

bool OverlapsInside(const Bounds& a, const Bounds& b) {
    return a.min.x < b.max.x && a.max.x > b.min.x && a.min.y < b.max.y && a.max.y > b.min.y;
}

/// Adds what is left of `piece` without `hole`: whole columns to its sides, then what lies above and below.
void Subtract(const Bounds& piece, const Bounds& hole, std::vector<Bounds>& left) {
    if (!OverlapsInside(piece, hole)) return left.push_back(piece);
    if (hole.min.x > piece.min.x) left.push_back({piece.min, {hole.min.x, piece.max.y}});
    if (hole.max.x < piece.max.x) left.push_back({{hole.max.x, piece.min.y}, piece.max});
    const float from = std::max(piece.min.x, hole.min.x);
    const float to = std::min(piece.max.x, hole.max.x);
    if (hole.min.y > piece.min.y) left.push_back({{from, piece.min.y}, {to, hole.min.y}});
    if (hole.max.y < piece.max.y) left.push_back({{from, hole.max.y}, {to, piece.max.y}});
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
    _covers.clear();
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

void DrawList::AddRectangle(Texture* texture, const Affine2& pose, const Bounds& area, const Bounds& uv, Texel color,
                            std::span<const Bounds> opaque) {
    const Vertex corners[] = {{pose.Point(area.min), color, uv.min},
                              {pose.Point({area.max.x, area.min.y}), color, {uv.max.x, uv.min.y}},
                              {pose.Point(area.max), color, uv.max},
                              {pose.Point({area.min.x, area.max.y}), color, {uv.min.x, uv.max.y}}};
    AddPolygon(texture, corners);

    // Upright only if its edges stay exactly level, so that the pieces it is cut into leave no cracks.
    Shape& shape = _shapes.back();
    const std::span<const Vertex> placed = Vertices(shape.range);
    shape.isUpright = placed[0].position.y == placed[1].position.y && placed[1].position.x == placed[2].position.x &&
                      placed[2].position.y == placed[3].position.y && placed[3].position.x == placed[0].position.x &&
                      placed[0].position.x != placed[2].position.x && placed[0].position.y != placed[2].position.y;
    if (!shape.isUpright || placed[0].color.a < 255) return;
    const Bounds whole = AreaOf(placed);
    for (const Bounds& part : opaque) {
        Bounds cover = Bounds::Nothing();
        for (const Vec2& corner : {part.min, part.max}) cover.Include(_toPixels.Point(pose.Point(corner)));
        cover = {glm::max(cover.min, whole.min), glm::min(cover.max, whole.max)};
        if (cover.min.x >= cover.max.x || cover.min.y >= cover.max.y) continue;
        // The columns and tiles of one sprite join into a single wider cover, which cuts far fewer pieces. It keeps
        // the earlier of the two shapes, and so hides neither.
        const std::size_t index = _shapes.size() - 1;
        if (!_covers.empty() && index - _covers.back().lastShape <= 1) {
            Cover& last = _covers.back();
            const bool isLevel =
                std::abs(last.area.min.y - cover.min.y) < kLevel && std::abs(last.area.max.y - cover.max.y) < kLevel;
            if (isLevel && cover.min.x <= last.area.max.x && cover.max.x >= last.area.min.x) {
                last.area = {{std::min(last.area.min.x, cover.min.x), std::max(last.area.min.y, cover.min.y)},
                             {std::max(last.area.max.x, cover.max.x), std::min(last.area.max.y, cover.max.y)}};
                last.lastShape = index;
                continue;
            }
        }
        _covers.push_back({index, index, cover});
    }
}

void DrawList::CutHidden() {
    _pieces.clear();
    const Bounds view = _toPixels.Enclose(_visible);
    const Bounds seen{view.min - 1.0f, view.max + 1.0f};
    std::size_t firstLater = _covers.size();
    for (std::size_t i = _shapes.size(); i-- > 0 && !_covers.empty();) {
        while (firstLater > 0 && _covers[firstLater - 1].shape > i) --firstLater;
        Shape& shape = _shapes[i];
        shape.isCut = false;
        if (!shape.isUpright || firstLater == _covers.size()) continue;
        const Bounds whole = AreaOf(Vertices(shape.range));
        if (whole.Size().x * whole.Size().y < kLeastCut) continue;

        // What lies outside the view is never seen, and left out it does not split the pieces.
        shape.firstPiece = _pieces.size();
        const Bounds inView{glm::max(whole.min, seen.min), glm::min(whole.max, seen.max)};
        if (inView.min.x < inView.max.x && inView.min.y < inView.max.y) _pieces.push_back(inView);
        for (std::size_t c = firstLater; c < _covers.size(); ++c) {
            const Bounds& hole = _covers[c].area;
            if (!OverlapsInside(whole, hole)) continue;
            _spareBounds.clear();
            const std::span<const Bounds> pieces = std::span(_pieces).subspan(shape.firstPiece);
            for (const Bounds& piece : pieces) Subtract(piece, hole, _spareBounds);
            const float hidden = AreaOf(pieces) - AreaOf(_spareBounds);
            const float added = static_cast<float>(_spareBounds.size()) - static_cast<float>(pieces.size());
            if (!_spareBounds.empty() && hidden < kLeastHiddenByPiece * std::max(added, 1.0f)) continue;
            _pieces.resize(shape.firstPiece);
            _pieces.insert(_pieces.end(), _spareBounds.begin(), _spareBounds.end());
            shape.isCut = true;
            if (_spareBounds.empty() || _spareBounds.size() >= kMostPieces) break;
        }
        shape.pieceCount = _pieces.size() - shape.firstPiece;
        shape.isCut = shape.isCut || shape.pieceCount == 0;
        if (!shape.isCut) _pieces.resize(shape.firstPiece);
    }
}

void DrawList::CopyShape(const Shape& shape, int shift) {
    const std::span<const Vertex> vertices = Vertices(shape.range);
    if (!shape.isCut) {
        _spareVertices.insert(_spareVertices.end(), vertices.begin(), vertices.end());
        for (const int index : Indices(shape.range)) _spareIndices.push_back(index + shift);
        return;
    }
    // Texture coordinates follow the position along each axis, exactly at the rectangle's own corners.
    const Vertex& low = vertices[0];
    const Vertex& high = vertices[2];
    const auto at = [&](Vec2 point) {
        const Vec2 share = (point - low.position) / (high.position - low.position);
        return Vertex{point, low.color, (1.0f - share) * low.uv + share * high.uv};
    };
    int first = shift + shape.indexOfFirstVertex;
    for (std::size_t i = 0; i < shape.pieceCount; ++i) {
        const Bounds& piece = _pieces[shape.firstPiece + i];
        for (const Vec2& corner :
             {piece.min, Vec2(piece.max.x, piece.min.y), piece.max, Vec2(piece.min.x, piece.max.y)}) {
            _spareVertices.push_back(at(corner));
        }
        for (const int index : {first, first + 1, first + 2, first, first + 2, first + 3})
            _spareIndices.push_back(index);
        first += 4;
    }
}

void DrawList::Regroup() {
    CutHidden();
    std::vector<Group> groups;
    std::vector<Texture*> hidden;
    for (std::size_t i = 0; i < _shapes.size(); ++i) {
        const Batch& shape = _shapes[i].range;
        Bounds area = Bounds::Nothing();
        if (_shapes[i].isCut) {
            for (std::size_t piece = 0; piece < _shapes[i].pieceCount; ++piece) {
                area.Include(_pieces[_shapes[i].firstPiece + piece]);
            }
            if (_shapes[i].pieceCount == 0) {
                hidden.push_back(shape.texture);
                continue;
            }
        } else {
            area = AreaOf(Vertices(shape));
        }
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
            const Shape& shape = _shapes[i];
            const std::size_t vertices = _spareVertices.size();
            const std::size_t indices = _spareIndices.size();
            CopyShape(shape, static_cast<int>(joined.vertexCount) - shape.indexOfFirstVertex);
            joined.vertexCount += _spareVertices.size() - vertices;
            joined.indexCount += _spareIndices.size() - indices;
        }
        _batches.push_back(joined);
    }
    // A page wholly hidden in this picture stays loaded, as it may show again in the next.
    for (Texture* texture : hidden) {
        const bool isDrawn =
            std::ranges::any_of(_batches, [&](const Batch& batch) { return batch.texture == texture; });
        if (texture && !isDrawn) KeepReady(*texture);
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
