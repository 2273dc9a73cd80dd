/*
 * Keeps one collider's Box2D fixtures in step with its hull. Reattach settles which body carries
 * them; UpdateFixtures then turns the world-space hull into that body's space, and reshapes or
 * rebuilds only when the result differs from `_localHull`. A solid collider without a body hangs
 * on a static body of its own. Changes of shape mark the body's mass as stale and wake whatever
 * lies near.
 */
#include "engine/physics/collider_proxy.h"

#include <algorithm>

namespace tt {
namespace {

// A point at (3, 1) under a body at (1, 1) turned by 90 degrees becomes (0, -2). The radius stays,
// as nothing is scaled.
Hull InSpaceOf(Hull hull, const Placement& placement) {
    const b2Transform space(ToBox2d(placement.position), b2Rot(Radians(placement.angle)));
    for (int i = 0; i < hull.count; ++i) hull.points[i] = FromBox2d(b2MulT(space, ToBox2d(hull.points[i])));
    return hull;
}

/// Allows for the rounding of going through world space.
bool AreAlike(const Hull& first, const Hull& second) {
    constexpr float kTolerance = 0.002f;
    return std::abs(first.radius - second.radius) < kTolerance &&
           std::ranges::equal(first.Points(), second.Points(),
                              [](Vec2 a, Vec2 b) { return dot(a - b, a - b) < kTolerance * kTolerance; });
}

// Both must be of the same type, as the casts are unchecked. Assigning as plain b2Shape would
// leave out the points.
void Assign(b2Shape& to, const b2Shape& from) {
    if (from.GetType() == b2Shape::e_circle) {
        static_cast<b2CircleShape&>(to) = static_cast<const b2CircleShape&>(from);
    } else {
        static_cast<b2PolygonShape&>(to) = static_cast<const b2PolygonShape&>(from);
    }
}

struct Waker : b2QueryCallback {
    bool ReportFixture(b2Fixture* fixture) override {
        fixture->GetBody()->SetAwake(true);
        return true;
    }
};

}  // namespace

ColliderProxy::ColliderProxy(Collider& component, b2World& world, std::uint64_t number)
    : collider(component), object(*component.Owner()), serial(number), _world(world) {
    collider._proxy = this;
}

ColliderProxy::~ColliderProxy() {
    // The fixtures point back to this proxy through their user data, so they go first.
    Detach();
    collider._proxy = nullptr;
}

void ColliderProxy::Reattach() {
    const Ref<Body> attached = collider.AttachedBody();
    BodyProxy* const newBody = attached ? BodyProxy::Of(*attached) : nullptr;
    // A trigger has a body but no fixtures, so `body` is set again after Detach has cleared it.
    if (newBody != body || collider.IsTrigger()) Detach();
    body = newBody;
    layer = object.GetLayer();

    for (b2Fixture* fixture : _fixtures) fixture->Refilter();
    if (!_fixtures.empty()) WakeNeighbours();
}

void ColliderProxy::Detach() {
    DestroyFixtures();
    if (_scenery) _world.DestroyBody(std::exchange(_scenery, nullptr));
    body = nullptr;
}

void ColliderProxy::DestroyFixtures() {
    if (body && !_fixtures.empty()) body->isMassStale = true;
    for (b2Fixture* fixture : _fixtures) fixture->GetBody()->DestroyFixture(fixture);
    _fixtures.clear();
    _localHull = {};
}

void ColliderProxy::UpdateFixtures() {
    areFixturesStale = false;
    if (collider.IsTrigger()) return;
    const Hull local = body ? InSpaceOf(hull, body->Solved()) : hull;
    // Compared with what was last built, not with the last call, so slow drift adds up until it
    // passes the tolerance.
    if (AreAlike(local, _localHull)) return;

    if (!body && !_scenery) {
        const b2BodyDef definition;
        _scenery = _world.CreateBody(&definition);
    }
    b2Body& holder = body ? body->native : *_scenery;
    const SolverShapes shapes(local);

    if (std::ranges::equal(_fixtures, shapes.All(), {}, &b2Fixture::GetType, &b2Shape::GetType)) {
        // Reshaping in place keeps the contacts, so a fighter that turns round stays on its feet.
        for (std::size_t i = 0; i < _fixtures.size(); ++i) Assign(*_fixtures[i]->GetShape(), *shapes.All()[i]);
        // Moving the body to where it already is makes Box2D refit its broad-phase boxes to the
        // changed shapes.
        holder.SetTransform(holder.GetPosition(), holder.GetAngle());
    } else {
        DestroyFixtures();
        for (const b2Shape* shape : shapes.All()) {
            b2FixtureDef definition;
            definition.shape = shape;
            // No density: Box2D's own sum of the mass, at each new shape, can stop the program. BodyProxy sums it.
            definition.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
            _fixtures.push_back(holder.CreateFixture(&definition));
        }
    }
    _localHull = local;
    if (body) body->isMassStale = true;
    WakeNeighbours();
}

// Needs a body or `_scenery` to read contacts from. The query finds those at the new bounds, the
// contact list also those a reshaped fixture has just left.
void ColliderProxy::WakeNeighbours() const {
    Waker waker;
    _world.QueryAABB(&waker, ToBox2d(bounds));
    for (b2ContactEdge* edge = (body ? body->native : *_scenery).GetContactList(); edge; edge = edge->next) {
        edge->other->SetAwake(true);
    }
}

bool ColliderProxy::Accepts(const ColliderProxy& other) const {
    if (body && body->body.ExcludedLayers().Contains(other.layer)) return false;
    return std::ranges::none_of(collider._ignored, [&](const Ref<Collider>& it) { return it == &other.collider; });
}

PhysicsMaterial ColliderProxy::Material() const {
    return collider._material.value_or(body ? body->body.GetMaterial() : PhysicsMaterial());
}

// Needs a fixture. With the body at x = 5 and a hull reaching 0.5 either way, it gives 5.5 along
// (1, 0) and -4.5 along (-1, 0).
float ColliderProxy::SolverReach(Vec2 direction) const {
    const b2Transform& space = _fixtures.front()->GetBody()->GetTransform();
    return dot(FromBox2d(space.p), direction) + _localHull.Reach(FromBox2d(b2MulT(space.q, ToBox2d(direction))));
}

}  // namespace tt
