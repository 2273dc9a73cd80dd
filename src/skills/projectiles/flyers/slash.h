#pragma once

#include "skills/projectiles/flyers/glider.h"

namespace tt {

class ObjectVisual;
class TrailRenderer;

/// A harmless shape that runs along the ground to the first target or wall.
class Slash : public Glider {
public:
    virtual void Launch(float direction);
    virtual void DisableBullet();

protected:
    void OnEnable() override;
    void OnTriggerEnter(Ref<Collider> other) override;

private:
    bool destroyWhenHit = false;  ///< Without a visual: destroyed, not returned to the pool.
    float speed = 20;
    Ref<TrailRenderer> trail;
    Ref<ObjectVisual> objectVisual;
    bool isHitted = false;

    TT_DESCRIBE(Slash, Glider, destroyWhenHit, speed, trail, objectVisual)
};

/// Passes through everything and strikes each target once, until its visual ends it. The hit's amount is final.
class Slash_WithHit : public Slash, public HitCarrier {
public:
    void Launch(float direction) override;

protected:
    void OnTriggerEnter(Ref<Collider> other) override { StrikeOnce(other, hit); }

    TT_DESCRIBE(Slash_WithHit, Slash)
};

}  // namespace tt
