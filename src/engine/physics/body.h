#pragma once

#include "engine/base/enum.h"
#include "engine/physics/material.h"
#include "engine/scene/component.h"

#include <optional>

namespace tt {

struct BodyProxy;

BOOST_DEFINE_ENUM_CLASS(BodyType, Dynamic, Kinematic, Static)

/// Moves its object by physics, with the colliders on and below it. Writing the object's pose moves the body.
/// Between steps the object is shown on its way to the body's pose, up to one step behind it.
/// Deactivation stops the body, and a disabled one takes no forces.
class Body final : public Component {
public:
    static constexpr bool kWakesFirst = true;

    BodyType Type() const { return _type; }
    /// A body that becomes static loses its velocity.
    void SetType(BodyType type);
    float Mass() const { return _mass; }
    void SetMass(float mass);
    float GravityScale() const { return _gravityScale; }
    void SetGravityScale(float scale) { _gravityScale = scale; }
    /// Each step divides the velocity by 1 + drag * Time::kStep.
    float Drag() const { return _drag; }
    void SetDrag(float drag) { _drag = drag; }
    float AngularDrag() const { return _angularDrag; }
    void SetFreezeRotation(bool frozen);
    /// For the colliders that have none of their own.
    PhysicsMaterial GetMaterial() const { return _material; }
    void SetMaterial(PhysicsMaterial material) { _material = material; }
    /// Layers that its colliders neither hit nor sense, whatever the settings say.
    LayerMask ExcludedLayers() const { return _excludedLayers; }
    void SetExcludedLayers(LayerMask layers);

    /// Units a second; a step moves a body at 100 at most.
    Vec2 Velocity() const { return _velocity; }
    void SetVelocity(Vec2 velocity);
    void SetVelocityX(float x) { SetVelocity({x, _velocity.y}); }
    void SetVelocityY(float y) { SetVelocity({_velocity.x, y}); }
    /// Degrees a second, counter-clockwise.
    void SetAngularVelocity(float degrees);

    /// Changes the velocity at once. Only dynamic bodies take impulses, forces and torques.
    void AddImpulse(Vec2 impulse);
    /// Acts during the next step.
    void AddForce(Vec2 force);
    void AddTorque(float torque);

    /// Where the last step, or a later write to the object, has put the body.
    Vec2 Position() const;
    /// Travels there during the next step, pushing what is in the way. Of several calls the last counts.
    /// Go on from the body's Position(), not from the object's, which lags.
    void MovePosition(Vec2 target) { _moveTarget = target; }
    /// Turns the object at once, to degrees counter-clockwise on screen.
    void SetAngle(float degrees);

    void Check(Problems& problems) const override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend struct BodyProxy;

    bool TakesForces() const { return _type == BodyType::Dynamic && IsActiveAndEnabled(); }

    BodyType _type = BodyType::Dynamic;
    float _mass = 1;
    float _gravityScale = 1;
    float _drag = 0;
    float _angularDrag = 0.05f;
    bool _freezeRotation = false;
    bool _continuous = false;  ///< Never tunnels through moving bodies either. No body tunnels through static ones.
    bool _interpolate = true;
    PhysicsMaterial _material;
    LayerMask _excludedLayers;

    Vec2 _velocity;
    float _angularVelocity = 0;
    Vec2 _force;
    float _torque = 0;
    std::optional<Vec2> _moveTarget;
    BodyProxy* _proxy = nullptr;  ///< Set while enabled.

    TT_DESCRIBE(Body, Component, _type, _mass, _gravityScale, _drag, _angularDrag, _freezeRotation, _continuous,
                _interpolate, _material, _excludedLayers, SetType, SetMass, SetFreezeRotation, SetExcludedLayers)
};

}  // namespace tt
