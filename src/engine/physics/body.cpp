/*
 * Keeps a body's settings, velocity and gathered forces in plain fields, which its BodyProxy hands
 * to the solver before a step and refreshes after it. Setters therefore work with or without a
 * proxy. Enabling and disabling go through the PhysicsWorld, and disabling also clears all motion,
 * forces and any pending move.
 */
#include "engine/physics/body.h"

#include "engine/core.h"
#include "engine/physics/physics_world.h"

namespace tt {

TT_REGISTER(Body)

void Body::SetType(BodyType type) {
    _type = type;
    if (type != BodyType::Static) return;
    _velocity = {};
    _angularVelocity = 0;
}

void Body::SetMass(float mass) {
    constexpr float kLightest = 1e-4f;
    // The floor keeps AddImpulse from dividing by zero.
    _mass = std::max(mass, kLightest);
}

void Body::SetFreezeRotation(bool frozen) {
    _freezeRotation = frozen;
    if (frozen) _angularVelocity = 0;
}

void Body::SetExcludedLayers(LayerMask layers) {
    // Only a real change is worth refiltering, since that also wakes the body.
    if (std::exchange(_excludedLayers, layers) != layers && _proxy) _proxy->Refilter();
}

void Body::SetVelocity(Vec2 velocity) {
    // One test covers both axes: an infinity or NaN in either carries into the sum.
    if (!std::isfinite(velocity.x + velocity.y)) {
        Log::Error("{}: the velocity ({}, {}) is not finite", DebugPath(), velocity.x, velocity.y);
    } else if (_type != BodyType::Static) {
        _velocity = velocity;
    }
}

void Body::SetAngularVelocity(float degrees) {
    if (_type != BodyType::Static && !_freezeRotation) _angularVelocity = degrees;
}

void Body::AddImpulse(Vec2 impulse) {
    // Going through SetVelocity gives the result the same check for finite values.
    if (TakesForces()) SetVelocity(_velocity + impulse / _mass);
}

void Body::AddForce(Vec2 force) {
    if (!std::isfinite(force.x + force.y)) {
        Log::Error("{}: the force ({}, {}) is not finite", DebugPath(), force.x, force.y);
    } else if (TakesForces()) {
        // Forces add up here until the next Push takes them all and leaves zero.
        _force += force;
    }
}

void Body::AddTorque(float torque) {
    if (TakesForces()) _torque += torque;
}

Vec2 Body::Position() const {
    if (!_proxy) return Component::Position();
    // A write to the object since the last step must be taken over first, or the answer would be
    // out of date.
    _proxy->FollowObject();
    return _proxy->Solved().position;
}

void Body::SetAngle(float degrees) {
    TurnOnScreen(*Owner(), degrees);
    if (_proxy) _proxy->TakeAngle();
}

void Body::Check(Problems& problems) const { problems.Require(_mass > 0, "the mass must be above 0"); }

void Body::OnEnable() { World::Local<PhysicsWorld>().Add(*this); }

void Body::OnDisable() {
    if (_proxy) World::Local<PhysicsWorld>().Remove(*_proxy);
    _velocity = _force = {};
    _angularVelocity = _torque = 0;
    _moveTarget.reset();
}

}  // namespace tt
