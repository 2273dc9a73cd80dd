/*
 * Builds and cuts convex polygons for fills, masks and touch tests. KeepLeft does the cutting, one
 * straight line at a time: Sweep uses two lines for a wedge, and Clip one for each edge of its
 * window. Winding tells which side of an edge is inside, so polygons of either direction work.
 */
#include "engine/ui/mesh/region.h"

#include <algorithm>
#include <cmath>

namespace tt {

namespace {

constexpr int kEllipseSides = 48;

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

/// 1 for anticlockwise, -1 for clockwise and 0 for a polygon with no area.
float Winding(const Polygon& polygon) {
    // Twice the signed area, from triangles that fan out of the first corner; only its sign is
    // used.
    float area = 0;
    for (size_t i = 2; i < polygon.size(); ++i) {
        area += Cross(polygon[i - 1].position - polygon[0].position, polygon[i].position - polygon[0].position);
    }
    return area > 0 ? 1.f : area < 0 ? -1.f : 0.f;
}

/// A unit vector `turns` clockwise from straight up.
Vec2 Hand(float turns) {
    const float angle = turns * 2 * kPi;
    return {std::sin(angle), std::cos(angle)};
}

/// Keeps what lies to the left of the line through `origin` along `direction`.
void KeepLeft(Polygon& polygon, Vec2 origin, Vec2 direction) {
    const auto depth = [&](const Corner& corner) { return Cross(direction, corner.position - origin); };
    if (std::ranges::all_of(polygon, [&](const Corner& corner) { return depth(corner) >= 0; })) return;

    Polygon kept;
    kept.reserve(polygon.size() + 1);
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Corner &a = polygon[i], &b = polygon[(i + 1) % polygon.size()];
        const float from = depth(a), to = depth(b);
        if (from >= 0) kept.push_back(a);
        // A corner exactly on the line has depth 0 and is kept above, so it must not count as a
        // crossing and be added twice. Depths of 3 and -1 cross at t = 0.75, for the uv as well.
        if (from * to < 0) {
            const float t = from / (from - to);
            kept.push_back({a.position + (b.position - a.position) * t, a.uv + (b.uv - a.uv) * t});
        }
    }
    // What only touches the line has no area left.
    if (kept.size() < 3) kept.clear();
    polygon = std::move(kept);
}

bool Encloses(const Polygon& polygon, Vec2 point) {
    const float winding = Winding(polygon);
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 a = polygon[i].position, b = polygon[(i + 1) % polygon.size()].position;
        // Points on an edge count as inside.
        if (Cross(b - a, point - a) * winding < 0) return false;
    }
    return winding != 0;
}

}  // namespace

Region Region::Rectangle(Vec2 low, Vec2 high) {
    return {{Polygon{{low}, {{high.x, low.y}}, {high}, {{low.x, high.y}}}}};
}

Region Region::Ellipse(Vec2 low, Vec2 high) {
    Polygon rim;
    for (int i = 0; i < kEllipseSides; ++i) {
        rim.push_back({(low + high + (high - low) * Hand(static_cast<float>(i) / kEllipseSides)) / 2.f});
    }
    return {{std::move(rim)}};
}

Region Region::Sweep(Vec2 low, Vec2 high, float start, float sweep) {
    Region whole = Rectangle(low, high);
    if (sweep >= 1) return whole;

    // A wedge is convex only up to half a turn, so a wider one takes two.
    Region swept;
    const Vec2 centre = (low + high) / 2.f;
    // A sweep of 0.75 gives wedges from 0 to 0.5 and from 0.5 to 0.75; 0 or less gives none.
    for (float done = 0; done < sweep; done += 0.5f) {
        Polygon wedge = whole.pieces.front();
        // Keeps what lies clockwise of the first hand, then what lies anticlockwise of the second.
        // Scaling by the size makes an eighth of a turn point at a corner, whatever the
        // proportions.
        KeepLeft(wedge, centre, -Hand(start + done) * (high - low));
        KeepLeft(wedge, centre, Hand(start + std::min(done + 0.5f, sweep)) * (high - low));
        if (!wedge.empty()) swept.pieces.push_back(std::move(wedge));
    }
    return swept;
}

bool Region::Contains(Vec2 point) const {
    return std::ranges::any_of(pieces, [&](const Polygon& piece) { return Encloses(piece, point); });
}

Region Region::Intersection(const Region& other) const {
    Region common;
    for (const Polygon& window : other.pieces) {
        // A copy, since Clip changes it and the next window needs the whole piece again.
        for (Polygon piece : pieces) {
            Clip(piece, window);
            if (!piece.empty()) common.pieces.push_back(std::move(piece));
        }
    }
    return common;
}

void Clip(Polygon& subject, const Polygon& window) {
    const float winding = Winding(window);
    if (winding == 0) subject.clear();
    for (size_t i = 0; i < window.size() && !subject.empty(); ++i) {
        const Vec2 a = window[i].position, b = window[(i + 1) % window.size()].position;
        KeepLeft(subject, a, (b - a) * winding);
    }
}

}  // namespace tt
