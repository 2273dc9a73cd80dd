#include "engine/physics/physics.h"

#include "engine/physics/physics_world.h"

#include <algorithm>
#include <bit>
#include <cstdint>

namespace tt::Physics {
namespace {

/// Longer than any stage, and short enough to keep a hit point precise.
constexpr float kLongestRay = 10000;

/// Whether the area is all of its bounds, as an upright box is.
bool FillsItsBounds(const Hull& area) {
    if (area.count != 4 || area.radius != 0) return false;
    const auto& p = area.points;
    return (p[0].x == p[3].x && p[1].x == p[2].x && p[0].y == p[1].y && p[2].y == p[3].y) ||
           (p[0].y == p[3].y && p[1].y == p[2].y && p[0].x == p[1].x && p[2].x == p[3].x);
}

/// For a collider whose bounds overlap those of the area.
bool Touches(const Hull& area, bool areaFillsBounds, const Bounds& bounds, const ColliderProxy& proxy) {
    if (areaFillsBounds) {
        // A sensor that covers a crowd holds most of it without a closer look.
        if (bounds.Contains(proxy.bounds.min) && bounds.Contains(proxy.bounds.max)) return true;
        // Upright boxes, such as the ground under a fighter's feet, touch where their bounds do.
        if (FillsItsBounds(proxy.hull)) return true;
    }
    return area.Touches(proxy.hull);
}

using Found = std::vector<std::pair<std::uint64_t, const ColliderProxy*>>;

/// Each collider that touches the area with its serial, by serial. The list is kept from call to call, since sensors
/// ask in every frame, and holds until the next query.
const Found& Touching(const Hull& area, LayerMask layers) {
    const Bounds bounds = area.GetBounds();
    const bool fillsBounds = FillsItsBounds(area);
    const ColliderIndex& index = World::Local<PhysicsWorld>().CurrentIndex();
    static Found found;
    found.clear();
    // The serials are kept beside the colliders, so that the sort need not look into each.
    index.ForEachIn(bounds, layers, [&](const ColliderProxy& proxy) {
        if (Touches(area, fillsBounds, bounds, proxy)) found.emplace_back(proxy.serial, &proxy);
    });
    std::ranges::sort(found, {}, &Found::value_type::first);
    return found;
}

std::vector<Ref<Collider>> Overlapping(const Hull& area, LayerMask layers) {
    const Found& touching = Touching(area, layers);
    std::vector<Ref<Collider>> colliders;
    colliders.reserve(touching.size());
    for (const auto& [serial, proxy] : touching) colliders.emplace_back(&proxy->collider);
    return colliders;
}

std::vector<Ref<Object>> OverlappingObjects(const Hull& area, LayerMask layers) {
    const Found& touching = Touching(area, layers);
    std::vector<Ref<Object>> objects;
    objects.reserve(touching.size());
    // The handles found so far, in an open-addressed table, so that a crowd is not compared pair by pair. It is kept
    // from call to call.
    constexpr std::uint64_t kFree = ~std::uint64_t{0};
    static std::vector<std::uint64_t> seen;
    seen.assign(std::bit_ceil(2 * touching.size() + 1), kFree);
    const std::size_t last = seen.size() - 1;
    for (const auto& [serial, proxy] : touching) {
        const Ref<Object> object = proxy->AttachedObject();
        const Handle handle = object.GetHandle();
        const std::uint64_t key = std::uint64_t{handle.slot} << 32 | handle.generation;
        std::size_t place = (handle.slot * 0x9E3779B9U) & last;
        while (seen[place] != kFree && seen[place] != key) place = (place + 1) & last;
        if (seen[place] == key) continue;
        seen[place] = key;
        objects.push_back(object);
    }
    return objects;
}

Ref<Collider> FirstOverlapping(const Hull& area, LayerMask layers) {
    const Bounds bounds = area.GetBounds();
    const bool fillsBounds = FillsItsBounds(area);
    const ColliderProxy* first = nullptr;
    World::Local<PhysicsWorld>().CurrentIndex().ForEachIn(bounds, layers, [&](const ColliderProxy& proxy) {
        if ((!first || proxy.serial < first->serial) && Touches(area, fillsBounds, bounds, proxy)) first = &proxy;
    });
    return first ? &first->collider : nullptr;
}

Hull BoxAt(Vec2 center, Vec2 size, float angle) {
    // Nearly every box is upright, and needs no turn worked out.
    if (angle == 0) return Hull::Box(center, {size.x / 2, 0}, {0, size.y / 2});
    const Vec2 right = DirectionOf(angle);
    return Hull::Box(center, right * (size.x / 2), Vec2(-right.y, right.x) * (size.y / 2));
}

RayHit Cast(const ColliderProxy& proxy, Vec2 origin, Vec2 direction, float distance) {
    const b2Transform world(b2Vec2(0, 0), b2Rot(0));
    const b2RayCastInput ray{ToBox2d(origin), ToBox2d(origin + direction * distance), 1};
    const SolverShapes shapes(proxy.hull);

    RayHit nearest;
    for (const b2Shape* shape : shapes.All()) {
        if (shape->TestPoint(world, ray.p1)) return {&proxy.collider, origin, -direction, 0};
        b2RayCastOutput hit{};
        if (!shape->RayCast(&hit, ray, world, 0)) continue;
        const float along = hit.fraction * distance;
        if (!nearest || along < nearest.distance) {
            nearest = {&proxy.collider, origin + direction * along, FromBox2d(hit.normal), along};
        }
    }
    return nearest;
}

}  // namespace

Ref<Collider> OverlapBox(Vec2 center, Vec2 size, LayerMask layers, float angle) {
    return FirstOverlapping(BoxAt(center, size, angle), layers);
}

std::vector<Ref<Collider>> OverlapBoxAll(Vec2 center, Vec2 size, LayerMask layers, float angle) {
    return Overlapping(BoxAt(center, size, angle), layers);
}

Ref<Collider> OverlapCircle(Vec2 center, float radius, LayerMask layers) {
    return FirstOverlapping(Hull::Circle(center, std::abs(radius)), layers);
}

std::vector<Ref<Collider>> OverlapCircleAll(Vec2 center, float radius, LayerMask layers) {
    return Overlapping(Hull::Circle(center, std::abs(radius)), layers);
}

std::vector<Ref<Object>> OverlapBoxObjects(Vec2 center, Vec2 size, LayerMask layers, float angle) {
    return OverlappingObjects(BoxAt(center, size, angle), layers);
}

std::vector<Ref<Object>> OverlapCircleObjects(Vec2 center, float radius, LayerMask layers) {
    return OverlappingObjects(Hull::Circle(center, std::abs(radius)), layers);
}

RayHit Raycast(Vec2 origin, Vec2 direction, float distance, LayerMask layers) {
    const std::vector<RayHit> hits = RaycastAll(origin, direction, distance, layers);
    return hits.empty() ? RayHit() : hits.front();
}

std::vector<RayHit> RaycastAll(Vec2 origin, Vec2 direction, float distance, LayerMask layers) {
    direction = Normalized(direction);
    distance = Clamp(distance, 0, kLongestRay);
    const Hull ray{{origin, origin + direction * distance}, 2};

    std::vector<RayHit> hits;
    World::Local<PhysicsWorld>().CurrentIndex().ForEachIn(ray.GetBounds(), layers, [&](const ColliderProxy& proxy) {
        if (const RayHit hit = Cast(proxy, origin, direction, distance)) hits.push_back(hit);
    });
    std::ranges::sort(
        hits, {}, [](const RayHit& hit) { return std::pair(hit.distance, ColliderProxy::Of(*hit.collider)->serial); });
    return hits;
}

void IgnoreCollision(Ref<Collider> first, Ref<Collider> second, bool ignore) {
    World::Local<PhysicsWorld>().Ignore(*first, *second, ignore);
}

Vec2 Gravity() { return World::Local<PhysicsWorld>().Gravity(); }

}  // namespace tt::Physics
