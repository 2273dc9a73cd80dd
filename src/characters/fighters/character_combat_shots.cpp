/*
 * Fires a gunner's bullets and runs the aim that comes before a sniper's shot. TargetFound turns
 * aiming on, AimingTarget counts down while it follows the target, and at zero it stores the
 * marker's position and raises OnStartAttack. LaunchBullet then loads bullets from the effect
 * pool, fills in their hit and sends them off, and a single shot uses the stored position while
 * isAiming is still set. TargetLost ends the aim and refills the countdown for the next one.
 */
#include "characters/fighters/character_base.h"
#include "characters/fighters/character_combat.h"
#include "characters/fighters/character_main_controller.h"
#include "characters/fighters/character_movement.h"
#include "characters/units/stats.h"
#include "characters/units/unit_base.h"
#include "core/effect_pooler.h"
#include "data/definitions/character_data.h"
#include "engine/physics/physics.h"
#include "skills/projectiles/bullets/bullet.h"

namespace tt {
namespace {

constexpr float kBulletPush = 5;
constexpr float kVerticalHit = 3;  ///< The direction code of an upward hit; its negative is downward.

float DegreesBetween(Vec2 first, Vec2 second) {
    const float lengths = length(first) * length(second);
    // A zero vector has no angle and would divide by zero, so it counts as 0. The clamp matters
    // because rounding can push the cosine just past 1, where acos returns NaN.
    return lengths < 1e-15f ? 0 : Degrees(std::acos(Clamp(dot(first, second) / lengths, -1, 1)));
}

}  // namespace

void CharacterCombat::LaunchBullet(bool isKnockHit) {
    if (isSpreadBullets) {
        ShootSpread(isKnockHit);
    } else {
        ShootSingle(isKnockHit);
    }
    // The recoil is added once for each call, however many bullets a spread has. Its x runs
    // against the facing: (2, 1) becomes (-2, 1) for a fighter facing right.
    mainControll->rb->AddImpulse(gunnerShotFeedBackForce * Vec2(-Facing(), 1));
}

// Returns an empty reference, after logging, when the pool yields no bullet under that name, so
// callers must test the result.
Ref<Bullet> CharacterCombat::LoadBullet(float damage, bool isKnockHit) {
    const Ref<Object> shot = mainControll->fxPool->Generate(bulletName, atkPos->Position());
    const Ref<Bullet> bullet = shot ? shot->Get<Bullet>() : nullptr;
    if (!bullet) {
        Log::Error("{}: the effect pool has no bullet named \"{}\"", DebugPath(), bulletName);
        return {};
    }
    bullet->side = mainControll->unitBase->unitFaction;
    bullet->targetTags = targetTags;
    bullet->isUsingTag = true;
    bullet->targetedLayers = targetChainLerpLayer;
    bullet->targetFactionOption = TargetFactionOption::DifferentFaction;

    if (bulletIntensity == 0) bulletIntensity = 1;
    // NewHit replaces the whole hit, so it has to come before the fields that are set below.
    Hit& hit = bullet->hit = NewHit();
    hit.amount = damage;
    hit.force = HitForceToGive({kBulletPush, 0});
    hit.intensity = bulletIntensity * Facing();
    hit.staggerGive = mainControll->Data().staggerGive.at(Step());
    hit.isKnockdownHit = isKnockHit;
    return bullet;
}

void CharacterCombat::LaunchAlong(Bullet& bullet, Vec2 direction) const {
    // The turn comes first because Launch is given the bullet's right axis, which follows from its
    // angle.
    bullet.Owner()->SetAngles({0, 0, AngleOf(direction)});
    bullet.Launch(Facing(), bullet.Owner()->Right());
}

void CharacterCombat::ShootSpread(bool isKnockHit) {
    // Each bullet carries the full amount and not a share: damage 50 with a step factor of 1.2 and
    // three markers makes three bullets of 60.
    const float damage = mainControll->charBase->CurrentDamage() * mainControll->Data().damageComboPercent.at(Step());
    for (const Ref<Object>& marker : spreads) {
        if (const Ref<Bullet> bullet = LoadBullet(damage, isKnockHit)) {
            LaunchAlong(*bullet, marker->Position() - atkPos->Position());
        }
    }
}

void CharacterCombat::ShootSingle(bool isKnockHit) {
    const Ref<Bullet> bullet = LoadBullet(mainControll->charBase->CurrentDamage(), isKnockHit);
    if (!bullet) return;

    // The order sets the priority: a throw at the live target wins over the stored aim, and a shot
    // along the facing is what remains.
    if (isBulletNeedTargetVector && targetInAim) {
        bullet->ThrowAt(targetInAim->Position(), Facing());
    } else if (mainControll->stats->isAiming) {
        LaunchAlong(*bullet, lastAimDirection - Vec2(bullet->Position()));
    } else {
        bullet->Launch(Facing(), {});
        if (!isBulletLaunchInAngle) return;
        bullet->Owner()->SetPosition(bulletSpawnPoint->Position());
        LaunchAlong(*bullet, bulletDirection->Position() - bulletSpawnPoint->Position());
    }
}

void CharacterCombat::TargetFound(Ref<Object> target) {
    targetInAim = target;
    mainControll->stats->isAiming = true;
    OnTargetFound.Raise(0);
    mainControll->stats->isAttacking = true;
}

void CharacterCombat::TargetLost() {
    targetInAim = {};
    mainControll->stats->isAiming = false;
    OnTargetLost.Raise(0);
    currentAimingDuration = aimingBaseDuration;
}

// Meant to run once a frame. With 2 seconds left and frames of 0.5, four calls count down and the
// fifth ends the aim. flagAimDone then keeps OnStartAttack from being raised again until a new
// countdown has run.
void CharacterCombat::AimingTarget() {
    if (currentAimingDuration > 0) {
        // A target that is gone leaves the aim where it was.
        if (targetInAim) {
            const Vec2 toTarget = targetInAim->Position() - Position();
            mainControll->move->SpawnFaceDirection(toTarget.x > 0 ? 1 : -1);
            angleAiming = DegreesBetween(Owner()->Up(), toTarget);
            OnAim.Raise(angleAiming);
        }
        currentAimingDuration -= Time::Delta();
        flagAimDone = false;
    } else if (!flagAimDone) {
        lastAimDirection = aimDirectionObj->Position();
        flagAimDone = true;
        OnStartAttack.Raise();
    }
}

float CharacterCombat::EnemyXPosition(Ref<Object> enemy) const { return Sign(enemy->Position().x - Position().x); }

float CharacterCombat::HitDirectionToGive(float direction) const {
    // Codes 3 and -3 pass through unchanged; any other value gives way to the facing, so 1 turns
    // into -1 for a fighter facing left.
    return std::abs(direction) == kVerticalHit ? direction : Facing();
}

}  // namespace tt
