/*
 * Three independent components that change a physics body while it moves: one its gravity and
 * bounce, the others its velocity.
 */
#include "core/behaviours/body_effects.h"

namespace tt {

TT_REGISTER(BouncyObject)
TT_REGISTER(RigidBodyTrapper)
TT_REGISTER(VelocityAlterOverTime)

void BouncyObject::OnStep() {
    const float scale = _body->GravityScale();
    // Growth compounds: a scale of 2 with a multiplier of 1 gains 2 * kStep in this step and more
    // in the next, up to the maximum.
    _body->SetGravityScale(std::min(scale + scale * _gravityScaleMultiplier * Time::kStep, _maxGravityScale));
}

void BouncyObject::Rebound() {
    _body->SetGravityScale(_initialGravityScale);
    PhysicsMaterial material = _body->GetMaterial();
    // Also runs on enabling, so a bounciness of 0.5 is already 0.3 at the first collision.
    material.bounciness = Clamp01(material.bounciness - _bouncinessReduction);
    _body->SetMaterial(material);
}

void BouncyObject::Check(Problems& problems) const { problems.Require(_body.WasSet(), "needs a body"); }

void RigidBodyTrapper::OnCreate() { _userBody = Get<Collider>()->AttachedBody(); }

void RigidBodyTrapper::Trap(Ref<Collider> other) const {
    const Ref<Body> body = other->AttachedBody();
    if (!body || body == _userBody || body->Type() == BodyType::Static) return;
    body->SetVelocity(body->Velocity() * _trappedBodyVelocityPercentage);
}

void VelocityAlterOverTime::OnFrame() {
    const Vec2 velocity = _targetBody->Velocity();
    _targetBody->SetVelocity({Altered(velocity.x, _velocityAlteration.x), Altered(velocity.y, _velocityAlteration.y)});
}

float VelocityAlterOverTime::Altered(float velocity, float alteration) const {
    if (velocity == 0) return 0;
    const float speed = std::abs(velocity);
    const float gain = Time::Delta() * alteration * (_alterationType == AlterType::Multiplicative ? speed : 1);
    // Works on the speed and puts the sign back, so braking ends at 0 instead of reversing: -4
    // with a gain of -1 becomes -3.
    return Sign(velocity) * std::max(speed + gain, 0.0f);
}

void VelocityAlterOverTime::Check(Problems& problems) const {
    problems.Require(_targetBody.WasSet(), "needs a targetBody");
}

}  // namespace tt
