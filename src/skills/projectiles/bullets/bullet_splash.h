#pragma once

#include "skills/projectiles/bullets/bullet_variants.h"

// The bullets that leave their damage to an explosion.

namespace tt {

class Animator;

/// Bursts on any unit on its target layers, friend or foe, or on a solid.
class Bullet_HitSplash : public Bullet {
public:
    virtual void GenerateExplosion(Vec3 explosionPosition);

protected:
    void OnTriggerEnter(Ref<Collider> other) override;

private:
    Ref<Object> _explosionVfx;  ///< Carries a HitSplashExplosion.

    TT_DESCRIBE(Bullet_HitSplash, Bullet, _explosionVfx)
};

/// The explosion of that bullet: it strikes the foes of the hit's source in its box, once.
class HitSplashExplosion : public Component, public IUseTargetLayer {
public:
    const Hit& ExplosionHit() const { return _explosionHit; }
    void SetExplosionHit(const Hit& hit) { _explosionHit = hit; }
    TargetFactionOption HitTargetFactionOption() const { return _targetFactionOption; }
    void SetHitTargetFactionOption(TargetFactionOption option) { _targetFactionOption = option; }
    LayerMask TargetLayer() const override { return _targetLayer; }
    void SetTargetLayer(LayerMask layers) override { _targetLayer = layers; }
    void TriggerExplosionHit();

private:
    Ref<HitBox> _hitBox;
    Hit _explosionHit;
    LayerMask _targetLayer;
    TargetFactionOption _targetFactionOption = TargetFactionOption::DifferentFaction;

    TT_DESCRIBE(HitSplashExplosion, Component, _hitBox)
};

/// An angled bullet that leaves an explosion however it ends.
class Bullet_HitSplash_InAngle : public TimedBullet {
public:
    void Launch(float /*direction*/, Vec2 forceDirection) override { LaunchAlong(forceDirection); }
    void DisableBullet() override;

protected:
    bool ExpectsTrail() const override { return true; }

private:
    Ref<Object> splashPrefabs;     ///< Carries an Explosion_HitDamage.
    Ref<Object> pivotSplashPoint;  ///< By default the bullet itself.

    TT_DESCRIBE(Bullet_HitSplash_InAngle, TimedBullet, splashPrefabs, pivotSplashPoint)
};

/// Turns the bullet beside it into a timed charge, once content has called InitializeVariable.
class BulletActivated : public Component {
public:
    void InitializeVariable(Faction side);
    void Activated();

protected:
    void OnDisable() override { CancelAllCalls(); }

private:
    void Explode();

    Ref<Animator> anim;
    float timeToActive = 1;
    float timeToExplode = 0.5f;  ///< After the activation.
    Ref<Object> prefabExplosion;
    Ref<HitBox> hitBox;
    Hit hitActive;
    LayerMask layerMask;

    TT_DESCRIBE(BulletActivated, Component, anim, timeToActive, timeToExplode, prefabExplosion, hitBox, hitActive,
                InitializeVariable, Activated)
};

}  // namespace tt
