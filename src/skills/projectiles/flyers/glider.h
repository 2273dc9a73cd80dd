#pragma once

#include "skills/projectiles/strikes.h"

namespace tt {

class Body;

/// What slashes and summoned minions share: a body that rests until it is pushed along the level.
class Glider : public Component, public WorldTargeter {
public:
    /// One impulse a frame, growing from `min` to `max`. They add up.
    Routine LerpSpeed(float direction, float min, float max, float duration);

protected:
    Glider() = default;

    void OnCreate() override;
    void OnEnable() override;

    void Push(float direction, float impulse);
    void Halt(float gravityScale);
    /// Delivers the hit if the collider is a living target's that this flight has not struck yet.
    void StrikeOnce(Ref<Collider> other, const Hit& hit);

    Ref<Body> rb;

private:
    float initialGravityScale = 0;
    StruckList objectsAlreadyHit;

    TT_DESCRIBE(Glider, Component)
};

}  // namespace tt
