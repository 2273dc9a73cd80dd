#pragma once

#include "engine/core.h"

namespace tt {

BOOST_DEFINE_ENUM_CLASS(AttackType, Normal, Skill)
/// NormalDamage runs the whole hit pipeline; TrueDamage only takes hit points.
BOOST_DEFINE_ENUM_CLASS(DamageType, NormalDamage, TrueDamage)

/// The one damage message. The target and its listeners change it as it passes, so every delivery needs its own copy.
struct Hit {
    Ref<Object> hitSource;  ///< The attacker. A hit without one is ignored.
    float atkValue = 0;     ///< What the exchange of ultimate energy is worked out from.
    float amount = 0;       ///< Hit points.
    float intensity = 0;
    Vec2 direction;          ///< Written by the target: x above 0 pushes towards its back.
    float staggerGive = 0;   ///< Each 100 beyond the target's resistance is a second of hurt time.
    float stunDuration = 0;  ///< Seconds.
    bool isKnockdownHit = false;
    AttackType hitType = AttackType::Normal;
    Vec2 force;  ///< An impulse in world space.
    Color color{1, 0.92156863f, 0.015686275f, 1};
    float hitLaghMultiplier = 0;
    Ref<Collider> Hitting;  ///< The collider that was struck.

    void ApplyHit(Ref<Object> enemy, Ref<Collider> collider) { ApplyHitUnitBase(enemy, collider); }
    /// Does nothing unless the object carries a UnitBase.
    void ApplyHitUnitBase(Ref<Object> unit, Ref<Collider> collider);

    TT_RECORD(Hit, amount, hitSource, atkValue, intensity, staggerGive, stunDuration, isKnockdownHit, hitType, force,
              color, hitLaghMultiplier)
};

}  // namespace tt
