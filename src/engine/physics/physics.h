#pragma once

#include "engine/physics/body.h"
#include "engine/physics/collider.h"

#include <vector>

namespace tt {

/// False when the ray met nothing.
struct RayHit {
    Ref<Collider> collider;
    Vec2 point;
    Vec2 normal;
    float distance = 0;

    explicit operator bool() const { return collider.WasSet(); }
};

/// Queries see every enabled collider, triggers too, where its object is at that moment: no step is needed.
/// Overlaps are listed in the order that the colliders were enabled, and the single forms give the first of that list.
namespace Physics {

Ref<Collider> OverlapBox(Vec2 center, Vec2 size, LayerMask layers, float angle = 0);
std::vector<Ref<Collider>> OverlapBoxAll(Vec2 center, Vec2 size, LayerMask layers, float angle = 0);
/// A radius of 0 tests a point.
Ref<Collider> OverlapCircle(Vec2 center, float radius, LayerMask layers);
std::vector<Ref<Collider>> OverlapCircleAll(Vec2 center, float radius, LayerMask layers);
/// What the colliders that the All forms find belong to (Collider::AttachedObject), each once, in the order of the
/// first of its colliders: a body counts once, however many of its colliders are inside.
std::vector<Ref<Object>> OverlapBoxObjects(Vec2 center, Vec2 size, LayerMask layers, float angle = 0);
std::vector<Ref<Object>> OverlapCircleObjects(Vec2 center, float radius, LayerMask layers);

/// The nearest hit. `direction` may have any length and `distance` may be kInfinity. A ray that starts inside a
/// collider hits it at distance 0, with the normal against the ray.
RayHit Raycast(Vec2 origin, Vec2 direction, float distance, LayerMask layers);
/// One hit for each collider, nearest first.
std::vector<RayHit> RaycastAll(Vec2 origin, Vec2 direction, float distance, LayerMask layers);

/// Makes two colliders neither hit nor sense each other, until it is called with false.
void IgnoreCollision(Ref<Collider> first, Ref<Collider> second, bool ignore = true);

Vec2 Gravity();

}  // namespace Physics
}  // namespace tt
