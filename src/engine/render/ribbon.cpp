/*
 * Draws bands along rows of points, newest first for a trail and as given for a line. Each frame a
 * trail ages its points, adds the object's position and then trims its old end; `_path` and
 * `_ages` must change together, as they share indices.
 */
#include "engine/render/ribbon.h"

#include "engine/content/register.h"
#include "engine/render/texture.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"

namespace tt {

TT_REGISTER(Ribbon)
TT_REGISTER(TrailRenderer)
TT_REGISTER(LineRenderer)

namespace {

/// White that fades out at its top and bottom, so that a plain band has smooth sides.
struct SoftBand {
    static constexpr int kRows = 6;

    DynamicTexture texture{Pixels(1, kRows)};

    // Fills the four middle rows and leaves the first and last clear.
    SoftBand() { texture.Paste(Pixels(1, kRows - 2, {255, 255, 255, 255}), 0, 1); }
};

float LengthOf(std::span<const Vec2> path) {
    float total = 0;
    for (std::size_t i = 1; i < path.size(); ++i) total += distance(path[i - 1], path[i]);
    return total;
}

}  // namespace

Bounds Ribbon::BoundsAround(std::span<const Vec2> path) const {
    if (path.empty()) return Bounds::Around(Position(), {});
    float widest = 1;
    for (const auto& key : widthAlong.keys) widest = std::max(widest, key.value);
    Bounds bounds = Bounds::Nothing();
    for (Vec2 point : path) bounds.Include(point);
    // Adding the full width to the size puts half of it on either side, as DrawAlong does.
    return Bounds::Around(bounds.Center(), bounds.Size() + width * widest);
}

void Ribbon::DrawAlong(std::span<const Vec2> path, DrawList& list) const {
    const float total = LengthOf(path);
    // No points, one point or points that all coincide have no length, and `along` would divide by
    // zero.
    if (total <= 0) return;
    Texture* texture = sprite ? sprite.TextureAt(list.PixelsPerUnit() * width / sprite.PixelSize().y, &list)
                              : &World::Local<SoftBand>().texture;
    if (!texture) return;
    const Bounds uv = sprite ? sprite.Uv() : Bounds{{0, 1}, {1, 0}};

    Vertex quad[4];  // The edge across the previous point, then the one across this.
    float covered = 0;
    for (std::size_t i = 0; i < path.size(); ++i) {
        const Vec2 before = path[i > 0 ? i - 1 : i];
        const Vec2 after = path[std::min(i + 1, path.size() - 1)];
        covered += distance(before, path[i]);
        const float along = covered / total;
        // Averages the directions of both stretches, so they share one edge at the joint. At an
        // end, one of the two differences is zero. It points towards the first point.
        const Vec2 forward = Normalized(Normalized(before - path[i]) + Normalized(path[i] - after));
        const float half = width * (widthAlong.IsEmpty() ? 1 : widthAlong.Evaluate(along)) / 2;
        const Vec2 side = Vec2(-forward.y, forward.x) * half;
        const Texel color = Premultiplied(gradient.Evaluate(along), additive);
        const float u = Lerp(uv.max.x, uv.min.x, along);

        // The last edge moves to corners 0 and 1 and the new one takes 3 and 2, which keeps the
        // corners in order around the outline. The first point has no edge before it, so three
        // points make two polygons.
        quad[0] = std::exchange(quad[3], {path[i] - side, color, {u, uv.min.y}});
        quad[1] = std::exchange(quad[2], {path[i] + side, color, {u, uv.max.y}});
        if (i > 0) list.AddPolygon(texture, quad);
    }
}

void TrailRenderer::Clear() {
    _path.clear();
    _ages.clear();
}

void TrailRenderer::OnLateFrame() {
    for (float& age : _ages) age += Time::Delta();
    if (emitting) Extend(Position());
    Expire();
}

void TrailRenderer::OnRendererDisable() { Clear(); }

void TrailRenderer::Extend(Vec2 position) {
    // A resting object adds nothing and its newest point keeps ageing, so the trail runs out.
    if (!_path.empty() && _path.front() == position) return;
    // The newest point rides along with the object until it is far enough from the one before to be left behind.
    if (_path.size() < 2 || distance(_path[0], _path[1]) >= minDistance) {
        // With a `minDistance` of 0.1 and moves of 0.04 from 0, the front rides to 0.12 and is
        // left there when the object reaches 0.16.
        _path.emplace(_path.begin());
        _ages.emplace(_ages.begin());
    }
    _path.front() = position;
    _ages.front() = 0;
}

void TrailRenderer::Expire() {
    while (!_ages.empty() && _ages.back() > time) {
        const std::size_t last = _ages.size() - 1;
        // With a `time` of 0.3 and ages of 0.28 and 0.36, the end moves to a quarter of the way
        // from the newer point to the older. If the newer one is no younger than `time`, the last
        // point goes and the loop looks again.
        if (last > 0 && _ages[last - 1] < time) {
            // The end slides along its last stretch instead of vanishing with it.
            _path[last] = Lerp(_path[last - 1], _path[last], InverseLerp(_ages[last - 1], _ages[last], time));
            _ages[last] = time;
        } else {
            _path.pop_back();
            _ages.pop_back();
        }
    }
}

std::vector<Vec2> LineRenderer::WorldPoints() const {
    // Works on a copy, so `points` stay in the object's space.
    std::vector<Vec2> path = points;
    if (worldSpace) return path;
    const Affine2 pose = Pose();
    for (Vec2& point : path) point = pose.Point(point);
    return path;
}

}  // namespace tt
