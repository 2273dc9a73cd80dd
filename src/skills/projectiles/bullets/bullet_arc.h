#pragma once

#include "skills/projectiles/bullets/bullet.h"
#include "skills/projectiles/strikes.h"

namespace tt {

class Action;
class Action_Raycast;

/// Lobbed at a point, it bursts where it comes down. Its body needs a gravity scale of 1.
class Bullet_Arc : public Bullet {
public:
    using Bullet::Launch;
    /// `launchAngleLimit` flattens the arc by that many degrees.
    virtual void Launch(Vec3 targetPos, float launchAngleLimit);
    void ThrowAt(Vec3 target, float /*direction*/) override { Launch(target, 0.0f); }

protected:
    void OnDisable() override { CancelAllCalls(); }
    void OnFrame() override;
    void OnTriggerEnter(Ref<Collider> other) override;

    std::vector<Ref<Collider>> CollidersInBurst() const;
    /// Delivers the hit, pushing away from the bullet.
    void Splash(Ref<Collider> collider) const;

private:
    bool BurstsOn(Ref<Object> object) const;
    void HitSplash(Ref<Object> object);

    bool isRotatedBasedOnVelocity = false;
    bool isBulletHitTarget = true;  ///< Whether objects on `mineDetectLayermask` can burst it...
    bool isSplashHitTarget = true;  ///< ...and whether the burst strikes them.
    bool isMob = true;              ///< It then bursts on the player, and ignores `editedLayerMask`.
    bool isUsingParabola = true;    ///< It then never bursts while rising.
    Ref<Object> fxExplosion;
    float radius = 2;  ///< Of the burst; also the effect's scale.
    Vec3 radiusOffset;
    LayerMask editedLayerMask;  ///< Layers on which targets burst it as well.
    LayerMask mineDetectLayermask;

    TT_DESCRIBE(Bullet_Arc, Bullet, isRotatedBasedOnVelocity, isBulletHitTarget, isSplashHitTarget, isMob,
                isUsingParabola, fxExplosion, radius, radiusOffset, editedLayerMask, mineDetectLayermask)
};

/// Never bursts: it strikes each unit along its arc once.
class Bullet_Arc_Pierceing : public Bullet_Arc {
public:
    StruckList& EnemyHittedPierce() { return enemyHittedPierce; }

protected:
    void OnEnable() override;
    void OnTriggerEnter(Ref<Collider> other) override { Pierce(other, enemyHittedPierce); }

private:
    float bulletTime = 3;
    StruckList enemyHittedPierce;

    TT_DESCRIBE(Bullet_Arc_Pierceing, Bullet_Arc, bulletTime)
};

/// On its way down it runs an action at the first point that its ray finds, and ends.
class Bullet_Arc_SpawnOnCast : public Bullet_Arc, public IUseHit {
public:
    virtual void CastForTarget();
    virtual void Spawn(Vec3 pos);

    Hit& HitStat() override { return hit; }
    void SetHitStat(const Hit& stat) override { hit = stat; }
    float BaseDamage() const override { return baseDamage; }
    void SetBaseDamage(float damage) override { baseDamage = damage; }

protected:
    void OnFrame() override;

private:
    void SetUpAction(Ref<Action> action) const;
    void SpawnHit() const;

    Ref<Action> spawnAction;
    Ref<Object> spawnPosition;  ///< Moved to the point first.
    Ref<Action_Raycast> _castAction;
    bool isHitOnSpawn = false;  ///< Also strikes everyone around it, friend or foe.
    float baseDamage = 0;

    TT_DESCRIBE(Bullet_Arc_SpawnOnCast, Bullet_Arc, spawnAction, spawnPosition, _castAction, isHitOnSpawn)
};

}  // namespace tt
