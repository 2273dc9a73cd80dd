/*
 * Turns each collider's offset and dimensions into a world-space Hull, computed afresh from the
 * object's transform on each call, and tells the PhysicsWorld what has happened to it. Changes of
 * shape go through Reshape as moves, while changes of trigger, one-way or hierarchy go through
 * OnHierarchyChanged. Both need a proxy, so a disabled collider just stores its new values. The
 * body it belongs to is found by walking up the parents.
 */
#include "engine/physics/collider.h"

#include "engine/core.h"
#include "engine/physics/physics_world.h"

namespace tt {
namespace {

/// Units. No part of any stage is larger; a size beyond it is a slip that the solver cannot work with.
constexpr float kLargestSize = 10'000;

void CheckSize(Problems& problems, Vec2 size) {
    // A NaN fails these comparisons and so is reported as well.
    problems.Require(size.x > 0 && size.y > 0 && size.x <= kLargestSize && size.y <= kLargestSize,
                     "a collider's size is above 0 and at most {} on each side, not [{}, {}]", kLargestSize, size.x,
                     size.y);
}

}  // namespace

TT_REGISTER(Collider)
TT_REGISTER(BoxCollider)
TT_REGISTER(CircleCollider)
TT_REGISTER(CapsuleCollider)
TT_REGISTER(PolygonCollider)

void Collider::SetTrigger(bool trigger) {
    if (std::exchange(_trigger, trigger) != trigger) OnHierarchyChanged();
}

void Collider::SetOneWay(bool oneWay) {
    if (std::exchange(_oneWay, oneWay) != oneWay) OnHierarchyChanged();
}

void Collider::SetOffset(Vec2 offset) {
    _offset = offset;
    Reshape();
}

PhysicsMaterial Collider::GetMaterial() const {
    if (_material) return *_material;
    const Ref<Body> body = AttachedBody();
    // Scenery without a material of its own gets the default one.
    return body ? body->GetMaterial() : PhysicsMaterial();
}

Ref<Body> Collider::AttachedBody() const {
    for (Ref<Object> object = Owner(); object; object = object->Parent()) {
        // A disabled body is passed over and the search goes on upwards, so the collider may
        // belong to a body further up.
        if (const Ref<Body> body = object->Get<Body>(); body && body->IsEnabled()) return body;
    }
    return {};
}

Ref<Object> Collider::AttachedObject() const {
    // The proxy's body saves the walk up the parents, but it counts only while no change is
    // pending.
    if (_proxy && _proxy->body && !_proxy->hasChanged) return _proxy->body->objectRef;
    const Ref<Body> body = AttachedBody();
    return body ? body->Owner() : Owner();
}

void Collider::OnEnable() { World::Local<PhysicsWorld>().Add(*this); }

void Collider::OnDisable() {
    if (_proxy) World::Local<PhysicsWorld>().Remove(*_proxy);
}

void Collider::OnHierarchyChanged() {
    if (_proxy) World::Local<PhysicsWorld>().NoteChanged(*_proxy);
}

void Collider::Reshape() {
    if (_proxy) World::Local<PhysicsWorld>().NoteMoved(*_proxy);
}

void BoxCollider::SetSize(Vec2 size) {
    _size = size;
    Reshape();
}

Hull BoxCollider::WorldHull() const {
    const Affine& space = Owner()->ToWorld();
    // The axes carry rotation and scale: a width of 2 under a scale of 3 gives a half axis 3 long.
    return Hull::Box(space.Point(Offset()), Vec2(space.x) * (_size.x / 2), Vec2(space.y) * (_size.y / 2));
}

void BoxCollider::Check(Problems& problems) const {
    Collider::Check(problems);
    CheckSize(problems, _size);
}

void CircleCollider::SetRadius(float radius) {
    _radius = radius;
    Reshape();
}

Hull CircleCollider::WorldHull() const {
    const Affine& space = Owner()->ToWorld();
    // A hull has one radius and cannot be an ellipse, so scales 1 and 2 turn a radius of 0.5 into
    // 1.
    const float scale = std::max(length(Vec2(space.x)), length(Vec2(space.y)));
    return Hull::Circle(space.Point(Offset()), std::abs(_radius) * scale);
}

void CircleCollider::Check(Problems& problems) const {
    Collider::Check(problems);
    problems.Require(_radius > 0 && _radius <= kLargestSize / 2, "a circle's radius is above 0 and at most {}, not {}",
                     kLargestSize / 2, _radius);
}

void CapsuleCollider::SetSize(Vec2 size) {
    _size = size;
    Reshape();
}

Hull CapsuleCollider::WorldHull() const {
    const Affine& space = Owner()->ToWorld();
    const Vec2 center = space.Point(Offset());
    Vec2 along = Vec2(space.y) * (_size.y / 2);
    Vec2 across = Vec2(space.x) * (_size.x / 2);
    // Decided after scaling, so a capsule can change direction: size (1, 2) under scale (4, 1) has
    // half sides 2 and 1 and lies along x, with radius 1.
    if (length(across) > length(along)) std::swap(along, across);

    const float radius = length(across);
    // The radius is taken off because the round ends add it again; in that example the end points
    // lie 1 from the centre and the tips 2.
    const Vec2 toEnd = Normalized(along) * (length(along) - radius);
    // End points this close are one point to the solver, so a circle replaces them.
    if (length(toEnd) < b2_linearSlop) return Hull::Circle(center, radius);
    return {{center - toEnd, center + toEnd}, 2, radius};
}

void CapsuleCollider::Check(Problems& problems) const {
    Collider::Check(problems);
    CheckSize(problems, _size);
}

Hull PolygonCollider::WorldHull() const {
    const Affine& space = Owner()->ToWorld();
    // Too few points for a polygon. SolverShapes makes nothing of a circle with radius 0, so this
    // collider touches nothing.
    if (_points.size() < 3) return Hull::Circle(space.Point(Offset()), 0);
    Hull hull;
    // The hull has room for kMaxPoints corners; further points are left out here and reported by
    // Check.
    hull.count = std::min(static_cast<int>(_points.size()), Hull::kMaxPoints);
    for (int i = 0; i < hull.count; ++i) hull.points[i] = space.Point(_points[i] + Offset());
    return hull;
}

void PolygonCollider::Check(Problems& problems) const {
    const std::size_t count = _points.size();
    problems.Require(count >= 3 && count <= Hull::kMaxPoints, "a polygon has 3 to 8 points, not {}", count);

    bool turnsLeft = false;
    bool turnsRight = false;
    for (std::size_t i = 0; i < count; ++i) {
        const Vec2 corner = _points[(i + 1) % count];
        // The sign tells which way the outline turns at `corner`, and a convex one never turns
        // both ways. For (0, 0), (4, 0), (1, 1), (0, 4) the turn is 4 at the second point and -8
        // at the third, so it is reported. Points in a straight line give 0 and count for neither
        // side.
        const float turn = b2Cross(ToBox2d(corner - _points[i]), ToBox2d(_points[(i + 2) % count] - corner));
        turnsLeft |= turn > 0;
        turnsRight |= turn < 0;
    }
    problems.Require(!turnsLeft || !turnsRight, "the polygon is not convex: make it of several colliders");
}

}  // namespace tt
