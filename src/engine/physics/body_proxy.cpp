/*
 * Keeps a Body, its scene object and its Box2D body in agreement. Push copies the component's
 * state to the solver before a step, Pull reads the outcome back, and Show places the object
 * between _previous and _solved, the two ends of that step. _shown remembers the pose the object
 * was left at, so a later difference means that other code moved it, and FollowObject carries that
 * into both ends. _hasJumped marks a pose that the solver has yet to be given.
 */
#include "engine/physics/body_proxy.h"

#include "engine/scene/time.h"

namespace tt {
namespace {

/// -1 where a mirror above or about the object makes its own z angle turn clockwise.
float Handedness(const Object& object) {
    const Affine& space = object.ToWorld();
    const Vec3 scale = object.LocalScale();
    // The sign of the object's own scale is in both factors and so drops out: scale (-1, 1) under
    // an unmirrored parent gives -1 * -1 = 1, while a mirrored parent leaves -1.
    return Sign(space.x.x * space.y.y - space.x.y * space.y.x) * Sign(scale.x * scale.y);
}

Placement PlacementOf(const Object& object) { return {object.Position(), object.LocalAngles().z * Handedness(object)}; }

b2BodyType NativeType(BodyType type) {
    if (type == BodyType::Dynamic) return b2_dynamicBody;
    return type == BodyType::Kinematic ? b2_kinematicBody : b2_staticBody;
}

b2Body& CreateIn(b2World& world, BodyType type, const Placement& placement) {
    b2BodyDef definition;
    definition.type = NativeType(type);
    definition.position = ToBox2d(placement.position);
    definition.angle = Radians(placement.angle);
    return *world.CreateBody(&definition);
}

}  // namespace

void TurnOnScreen(Object& object, float degrees) { object.SetLocalAngle(degrees * Handedness(object)); }

// The solver body is created from `body` and `object`, so those members must stay declared before
// `native`.
BodyProxy::BodyProxy(Body& component, b2World& world)
    : body(component),
      object(*component.Owner()),
      objectRef(&object),
      native(CreateIn(world, body._type, PlacementOf(object))) {
    _previous = _solved = _shown = PlacementOf(object);
    body._proxy = this;
}

BodyProxy::~BodyProxy() {
    body._proxy = nullptr;
    native.GetWorld()->DestroyBody(&native);
}

void BodyProxy::FollowObject() {
    const Placement now = PlacementOf(object);
    if (now == _shown) return;
    // An axis that nobody wrote keeps its motion. If the object was shown at (3, 5) on its way to
    // (4, 6) and x is set to 0, the solved position becomes (0, 6). Changing _previous too keeps
    // Show from sliding the object across the jump.
    for (const int axis : {0, 1}) {
        if (now.position[axis] == _shown.position[axis]) continue;
        _previous.position[axis] = _solved.position[axis] = now.position[axis];
    }
    if (now.angle != _shown.angle) _previous.angle = _solved.angle = now.angle;
    _shown = now;
    _hasJumped = true;
}

// Unlike FollowObject this does not compare with _shown. Shown at 10 degrees on the way to 20, an
// object set to 10 looks untouched, yet the body must stop at 10.
void BodyProxy::TakeAngle() {
    _previous.angle = _solved.angle = _shown.angle = PlacementOf(object).angle;
    _hasJumped = true;
}

void BodyProxy::Show(float progress) {
    Placement placement = _solved;
    if (body._interpolate && progress < 1) {
        placement = {Lerp(_previous.position, _solved.position, progress),
                     Lerp(_previous.angle, _solved.angle, progress)};
    }
    if (placement == _shown) return;
    if (placement.angle != _shown.angle) TurnOnScreen(object, placement.angle);
    if (placement.position != _shown.position) object.SetPosition(placement.position);
    // Read back rather than copied from `placement`: rounding on the way through the parents would
    // otherwise look like a write by other code.
    _shown = PlacementOf(object);
}

void BodyProxy::Push() {
    PushSettings();
    // Must follow PushSettings, which can mark the mass stale.
    if (isMassStale || _pushedMass != body._mass) PushMass();
    if (std::exchange(_hasJumped, false)) {
        native.SetTransform(ToBox2d(_solved.position), Radians(_solved.angle));
        native.SetAwake(true);
        // Sleeping neighbours would otherwise stay as they were, even hanging in the air, after
        // their support has jumped away.
        for (b2ContactEdge* edge = native.GetContactList(); edge; edge = edge->next) edge->other->SetAwake(true);
    }

    // The speed that covers the whole way in one step: 1 unit in a step of 0.02 seconds would take
    // 50 units a second.
    const Vec2 velocity = body._moveTarget ? (*body._moveTarget - _solved.position) / Time::kStep : body._velocity;
    native.SetLinearVelocity(ToBox2d(velocity));
    native.SetAngularVelocity(Radians(body._angularVelocity));
    // A zero force is not applied, since the call wakes the body and would never let it rest.
    if (body._force != Vec2()) native.ApplyForceToCenter(ToBox2d(std::exchange(body._force, {})), true);
    if (body._torque != 0) native.ApplyTorque(std::exchange(body._torque, 0.0f), true);
}

void BodyProxy::PushSettings() {
    if (native.GetType() != NativeType(body._type) || native.IsFixedRotation() != body._freezeRotation) {
        // This call and the next make Box2D work out the mass from the fixtures again, which
        // overwrites what PushMass has set.
        native.SetType(NativeType(body._type));
        native.SetFixedRotation(body._freezeRotation);
        isMassStale = true;
    }
    if (native.GetGravityScale() != body._gravityScale) {
        native.SetGravityScale(body._gravityScale);
        // A sleeping body would not notice the new gravity.
        native.SetAwake(true);
    }
    native.SetLinearDamping(body._drag);
    native.SetAngularDamping(body._angularDrag);
    native.SetBullet(body._continuous);
}

void BodyProxy::PushMass() {
    // The solid colliders say how the mass is spread, never how much there is. This is the sum that Box2D would make,
    // in the same order, with one change: where rounding leaves a shape no inertia about its centre, as a shape far
    // from the body's origin beside its size does, the body does not turn, where Box2D would stop the program.
    float area = 0;
    float inertia = 0;  // About the origin.
    b2Vec2 centre(0, 0);
    for (const b2Fixture* fixture = native.GetFixtureList(); fixture; fixture = fixture->GetNext()) {
        b2MassData part{};
        // With density 1 the mass of a part is its area.
        fixture->GetShape()->ComputeMass(&part, 1);
        area += part.mass;
        centre += part.mass * part.center;
        inertia += part.I;
    }
    if (area > 0) centre *= 1 / area;
    // Parallel axis theorem: a 2 by 2 box centred at (3, 0) has area 4 and inertia 38.67 about the
    // origin, so 38.67 - 4 * 9 = 2.67 about its centre.
    const float aboutCentre = inertia > 0 ? inertia - area * b2Dot(centre, centre) : 0;

    // Without any area the inertia equals the mass, so that a body without shapes can still turn.
    b2MassData mass{.mass = body._mass, .center = centre, .I = body._mass};
    if (area > 0) mass.I = aboutCentre > 0 ? (aboutCentre + area * b2Dot(centre, centre)) * body._mass / area : 0;
    // Written as a negation so that NaN ends up as 0 too.
    if (!(mass.I - mass.mass * b2Dot(mass.center, mass.center) > 0)) mass.I = 0;
    native.SetMassData(&mass);
    _pushedMass = body._mass;
    isMassStale = false;
}

void BodyProxy::Pull() {
    _previous = _solved;
    // Taken before the static check, so that a static body does not keep an old target.
    const std::optional<Vec2> target = std::exchange(body._moveTarget, {});
    if (body._type == BodyType::Static) return;

    _solved.position = FromBox2d(native.GetPosition());
    // Compared in radians, as pushed: converting an unchanged angle there and back each step could
    // make it drift by rounding.
    if (native.GetAngle() != Radians(_solved.angle)) _solved.angle = Degrees(native.GetAngle());
    body._angularVelocity = Degrees(native.GetAngularVelocity());
    // During a move the solver's velocity is only that of the travel, so the body keeps its own.
    if (!target) {
        body._velocity = FromBox2d(native.GetLinearVelocity());
    } else if (body._type == BodyType::Kinematic && *target != _solved.position) {
        // The solver's speed limit must not keep it from arriving.
        _solved.position = *target;
        _hasJumped = true;
    }
}

void BodyProxy::Refilter() {
    for (b2Fixture* fixture = native.GetFixtureList(); fixture; fixture = fixture->GetNext()) fixture->Refilter();
    // Box2D passes over contacts between sleeping bodies, so the new filter would otherwise have
    // to wait.
    native.SetAwake(true);
}

}  // namespace tt
