#pragma once

#include "engine/audio/sound_clip.h"
#include "skills/projectiles/strikes.h"

namespace tt {

class AudioSource;
class Body;
class ObjectVisual;

/// Flies out level to its range, waits, and homes in on its thrower.
class Boomerang : public Component, public WorldTargeter {
public:
    void Throw(float direction, Ref<Object> thrower);
    virtual void DisableBoomerang();
    virtual void PlayAudio(SoundClip clip);

protected:
    void OnEnable() override;
    /// Between the two legs.
    virtual void TurnBack() {}

private:
    Routine ThrowAndReturn(float direction);
    Routine MoveToPosition(Vec2 targetPos);
    Routine BackToDefaultPosition();
    void StepTowards(Vec2 target, float wantedSpeed);

    Ref<AudioSource> audioSource;
    SoundClip boomerangPassBy;
    float range = 14;
    float speed = 24;
    float decelerateSpeed = 16;  ///< Aimed at near the far point.
    float returnDelay = 0.15f;
    Ref<ObjectVisual> objectVisual;

    Ref<Body> rb;
    Ref<Object> trfCharacter;
    float currentSpeed = 0;

    TT_DESCRIBE(Boomerang, Component, audioSource, boomerangPassBy, range, speed, decelerateSpeed, returnDelay,
                objectVisual)
};

/// Touching one target strikes all those in its hit box. The hit's amount multiplies the thrower's damage.
class Boomerang_WithHit : public Boomerang, public HitCarrier {
public:
    virtual void DamageTargetInside();
    virtual void HitTarget(Ref<UnitBase> targetUnit) { Strike(targetUnit, hit.amount, Owner(), hitEffect); }

protected:
    void OnEnable() override;
    void OnTriggerEnter(Ref<Collider> other) override;
    void TurnBack() override;

private:
    bool doubleDamageWhenReturn = false;  ///< The way back strikes everyone again, and knocks down.
    float decimalDamage = 1;              ///< The amount on that way back.
    Ref<Object> hitEffect;
    Ref<HitBox> hitBox;
    StruckList hittedObjects;

    TT_DESCRIBE(Boomerang_WithHit, Boomerang, doubleDamageWhenReturn, decimalDamage, damageType, hitEffect, hitBox)
};

}  // namespace tt
