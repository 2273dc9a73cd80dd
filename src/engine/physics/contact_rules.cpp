#include "engine/physics/contact_rules.h"

#include "engine/scene/time.h"

#include <algorithm>

namespace tt {
namespace {

/// An edge that stands out by less than this is a seam between two pieces of one floor or wall, not a step.
constexpr float kSeamHeight = 0.05f;
/// A round shape that meets a corner within 20 degrees of a face is treated as rolling on that face.
constexpr float kNearlyFlat = 0.94f;
/// The least upward part of a normal on which a one-way platform carries.
constexpr float kSteepestLanding = 0.5f;
/// How far below a one-way platform's top feet may have been and still land on it.
constexpr float kLandingDepth = 0.15f;
constexpr float kRisingSpeed = 1;

bool IsDynamic(const b2Fixture& fixture) { return fixture.GetBody()->GetType() == b2_dynamicBody; }

/// A circle sinks a little into the floor, and would hop over the corner of the next piece.
void FlattenCorner(b2Contact& contact) {
    const b2Fixture& floor = *contact.GetFixtureA();
    if (IsDynamic(floor) || floor.GetType() != b2Shape::e_polygon) return;
    if (contact.GetFixtureB()->GetType() != b2Shape::e_circle) return;

    const auto& polygon = *static_cast<const b2PolygonShape*>(floor.GetShape());
    b2Vec2& normal = contact.GetManifold()->localNormal;
    const b2Vec2 face = std::ranges::max(std::span(polygon.m_normals, polygon.m_count), {},
                                         [&](b2Vec2 candidate) { return b2Dot(candidate, normal); });
    if (b2Dot(face, normal) > kNearlyFlat) normal = face;
}

/// True when the two push on each other with no more than a sliver of their sides.
bool MeetAtSeam(const ColliderProxy& first, const ColliderProxy& second, Vec2 normal) {
    const Vec2 side(-normal.y, normal.x);
    return first.SolverReach(side) + second.SolverReach(-side) < kSeamHeight ||
           first.SolverReach(-side) + second.SolverReach(side) < kSeamHeight;
}

/// Turns a contact into a level one of the same depth, which parts the two bodies along x alone.
void Level(b2Contact& contact) {
    const b2Fixture& first = *contact.GetFixtureA();
    const b2Fixture& second = *contact.GetFixtureB();
    b2WorldManifold touch;
    contact.GetWorldManifold(&touch);
    const b2Vec2 normal(first.GetBody()->GetPosition().x <= second.GetBody()->GetPosition().x ? 1 : -1, 0);
    const float coreGap = touch.separations[0] + first.GetShape()->m_radius + second.GetShape()->m_radius;

    b2Manifold& manifold = *contact.GetManifold();
    manifold.type = b2Manifold::e_faceA;
    manifold.pointCount = 1;
    manifold.localNormal = first.GetBody()->GetLocalVector(normal);
    manifold.localPoint = first.GetBody()->GetLocalPoint(touch.points[0] - coreGap * normal);
    manifold.points[0].localPoint = second.GetBody()->GetLocalPoint(touch.points[0]);
}

}  // namespace

bool ContactRules::Meet(const ColliderProxy& first, const ColliderProxy& second) const {
    if (&first == &second || (first.body && first.body == second.body)) return false;
    return LayersMetBy(first).Contains(second.layer) && first.Accepts(second) && second.Accepts(first);
}

bool ContactRules::ShouldCollide(b2Fixture* first, b2Fixture* second) {
    return Meet(ColliderProxy::Of(*first), ColliderProxy::Of(*second));
}

void ContactRules::PreSolve(b2Contact* contact, const b2Manifold* /*previous*/) {
    b2Fixture& fixtureA = *contact->GetFixtureA();
    b2Fixture& fixtureB = *contact->GetFixtureB();
    const ColliderProxy& a = ColliderProxy::Of(fixtureA);
    const ColliderProxy& b = ColliderProxy::Of(fixtureB);

    const bool areBothBodies = IsDynamic(fixtureA) && IsDynamic(fixtureB);
    if (areBothBodies && (_pushSideways.Contains(a.layer) || _pushSideways.Contains(b.layer))) {
        Level(*contact);
    }
    FlattenCorner(*contact);
    // Two fighters shoving each other, most contacts in a crowd, need no normal.
    const bool isOneWayA = a.collider.IsOneWay();
    const bool isOneWayB = b.collider.IsOneWay();
    Vec2 normal;
    if (!areBothBodies || isOneWayA || isOneWayB) {
        b2WorldManifold manifold;
        contact->GetWorldManifold(&manifold);
        normal = FromBox2d(manifold.normal);
    }

    const bool isSeam = !areBothBodies && MeetAtSeam(a, b, normal);
    if (isSeam || (isOneWayA && !Carries(*contact, fixtureA, fixtureB, normal)) ||
        (isOneWayB && !Carries(*contact, fixtureB, fixtureA, -normal))) {
        contact->SetEnabled(false);
        return;
    }

    const PhysicsMaterial materialA = a.Material();
    const PhysicsMaterial materialB = b.Material();
    contact->SetFriction(b2MixFriction(materialA.friction, materialB.friction));
    contact->SetRestitution(b2MixRestitution(materialA.bounciness, materialB.bounciness));
}

void ContactRules::EndContact(b2Contact* contact) { std::erase(_landings, contact); }

bool ContactRules::Carries(const b2Contact& contact, b2Fixture& platform, b2Fixture& rider, Vec2 normal) {
    if (normal.y < kSteepestLanding) return false;
    // What has landed stays, however hard it is pressed down.
    if (std::ranges::count(_landings, &contact)) return true;

    const Vec2 velocity = FromBox2d(rider.GetBody()->GetLinearVelocity() - platform.GetBody()->GetLinearVelocity());
    const float rise = dot(velocity, normal);
    const float depth = ColliderProxy::Of(platform).SolverReach(normal) + ColliderProxy::Of(rider).SolverReach(-normal);
    // The solver catches a fall on scenery at the moment of touching, but one on a dynamic body a step late.
    const float allowed = kLandingDepth + (IsDynamic(platform) ? std::max(-rise, 0.0f) * Time::kStep : 0);
    if (rise > kRisingSpeed || depth > allowed) return false;

    _landings.push_back(&contact);
    return true;
}

}  // namespace tt
