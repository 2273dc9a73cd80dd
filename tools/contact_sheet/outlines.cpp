/*
 * Turns the colliders and hit boxes under a model into line objects laid over it. Each shape
 * becomes a Hull, whose width decides whether it is drawn at all, and then a closed loop of points
 * for a line renderer. The ground line skips that path, being two open points as wide as a cell.
 */
#include "contact_sheet/outlines.h"

#include "core/targeting/hit_box.h"
#include "engine/animation/clip_driver.h"
#include "engine/render/ribbon.h"

namespace tt {
namespace {

constexpr Color kSolidColor{0.3f, 1, 0.4f, 0.8f};
constexpr Color kTriggerColor{0.4f, 0.8f, 1, 0.8f};
constexpr int kAboveEverything = 30000;

void AddLine(std::vector<Vec2> points, Color color, float width) {
    const Ref<LineRenderer> line = Object::Create("Outline")->Add<LineRenderer>();
    line->points = std::move(points);
    line->width = width;
    line->SetColors(color, color);
    line->sortingLayer.rank = kAboveEverything;
}

std::vector<Vec2> Around(const Hull& hull) {
    constexpr int kDirections = 32;
    std::vector<Vec2> points(hull.Points().begin(), hull.Points().end());
    if (hull.radius > 0) {
        points.clear();
        // A rounded hull is traced by taking its farthest point in 32 directions, 11.25 degrees
        // apart, and stepping out by the radius. A single point thus gives a ring with 32 corners.
        for (int i = 0; i < kDirections; ++i) {
            const Vec2 out = DirectionOf(360.0f * static_cast<float>(i) / kDirections);
            const Vec2 end = std::ranges::max(hull.Points(), {}, [out](Vec2 point) { return dot(point, out); });
            points.push_back(end + out * hull.radius);
        }
    }
    // Repeating the first point closes the loop; the hull must have at least one.
    points.push_back(points.front());
    return points;
}

Hull HullOf(const HitBox& box) {
    if (box.type == HitBoxType::Radial) return Hull::Circle(box.Position(), box.Radius());
    // The axes are half extents: a size of 4 by 2 gives {2, 0} and {0, 1}.
    return Hull::Box(box.Position(), {box.Size().x / 2, 0}, {0, box.Size().y / 2});
}

}  // namespace

void AddOutlines(const Object& model, float cellWidth, float lineWidth) {
    const auto outline = [&](const Hull& hull, Color color) {
        if (hull.GetBounds().Size().x < cellWidth) AddLine(Around(hull), color, lineWidth);
    };
    for (const Ref<Collider>& collider : model.GetAllInChildren<Collider>()) {
        if (collider->IsEnabled()) outline(collider->WorldHull(), collider->IsTrigger() ? kTriggerColor : kSolidColor);
    }
    for (const Ref<HitBox>& box : model.GetAllInChildren<HitBox>()) outline(HullOf(*box), box->color);

    const Vec2 ground = model.GetInChildren<ClipDriver>()->Position();
    AddLine({ground - Vec2(cellWidth / 2, 0), ground + Vec2(cellWidth / 2, 0)}, kBlack.WithAlpha(0.5f), lineWidth);
}

}  // namespace tt
