#pragma once

#include "engine/core.h"
#include "engine/physics/physics.h"

namespace tt {

/// Debris that falls ever faster and bounces lower each time.
class BouncyObject : public Component {
public:
    void Check(Problems& problems) const override;

protected:
    void OnCreate() override { _initialGravityScale = _body->GravityScale(); }
    void OnEnable() override { Rebound(); }
    void OnStart() override { _body->AddImpulse(_initialFoce); }
    void OnStep() override;
    void OnCollisionEnter(const Collision& /*collision*/) override { Rebound(); }

private:
    void Rebound();

    Ref<Body> _body;
    float _initialGravityScale = 1;
    float _gravityScaleMultiplier = 1;  ///< The share by which gravity grows in a second.
    float _maxGravityScale = 5;
    float _bouncinessReduction = 0.2f;
    Vec2 _initialFoce;

    TT_DESCRIBE(BouncyObject, Component, _body, _gravityScaleMultiplier, _maxGravityScale, _bouncinessReduction,
                _initialFoce)
};

/// Slows the bodies in its trigger, again in every step.
class RigidBodyTrapper : public Component {
protected:
    void OnCreate() override;
    void OnTriggerEnter(Ref<Collider> other) override { Trap(other); }
    void OnTriggerStay(Ref<Collider> other) override { Trap(other); }

private:
    void Trap(Ref<Collider> other) const;

    Ref<Body> _userBody;
    float _trappedBodyVelocityPercentage = 0.5f;  ///< The share of its velocity that a body keeps, 0 to 1.

    TT_DESCRIBE(RigidBodyTrapper, Component, _trappedBodyVelocityPercentage)
};

BOOST_DEFINE_ENUM_CLASS(AlterType, Additive, Multiplicative)

/// Speeds a body up along its way, or with a negative alteration brakes it to a stop.
class VelocityAlterOverTime : public Component {
public:
    void Check(Problems& problems) const override;

protected:
    void OnFrame() override;

private:
    float Altered(float velocity, float alteration) const;

    Ref<Body> _targetBody;
    Vec2 _velocityAlteration;  ///< A second.
    AlterType _alterationType = AlterType::Additive;

    TT_DESCRIBE(VelocityAlterOverTime, Component, _targetBody, _velocityAlteration, _alterationType)
};

}  // namespace tt
