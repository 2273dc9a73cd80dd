#pragma once

#include "skills/projectiles/bullets/bullet.h"

namespace tt {

/// Thrown, it settles on the ground and goes off when the other side comes near or its wait is over.
/// The blast goes by layer alone, and knocks down.
class Bullet_Mine : public Bullet {
public:
    using Bullet::Launch;
    void Launch(Vec3 targetPos);
    void ThrowAt(Vec3 target, float /*direction*/) override { Launch(target); }
    void InitializeLayers() override;
    void MineSet();
    void Explode();

protected:
    void OnEnable() override;
    void OnFrame() override;
    void OnTriggerEnter(Ref<Collider> other) override;
    bool ExpectsTrail() const override { return true; }

private:
    Routine Detected();

    float mineAutoExplodeTimeAmount = 5;  ///< Seconds that it waits once settled.
    Ref<Object> mineOnGround;
    Ref<Object> mineSprite;  ///< Its look in flight.
    Ref<Object> fxIndicatorExplode;
    Ref<Object> fxExplode;
    Ref<Object> minesetExplodePivot;  ///< By default the mine itself.
    float radius = 2;                 ///< Of its sense and its blast; also the effect's scale.

    Vec3 launchTargetPos;
    float _waitLeft = 0;
    bool isMineSet = false;
    bool isTargetDetected = false;

    TT_DESCRIBE(Bullet_Mine, Bullet, mineAutoExplodeTimeAmount, mineOnGround, mineSprite, fxIndicatorExplode, fxExplode,
                minesetExplodePivot, radius)
};

}  // namespace tt
