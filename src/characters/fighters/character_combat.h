#pragma once

#include "characters/units/hit.h"
#include "core/targeting/faction_tag_filter.h"
#include "engine/core.h"

#include <string>
#include <vector>

namespace tt {

class Bullet;
class CharacterMainController;
class HitBox;
class Tag;

using CombatEvent = Event<>;
/// A sniper's aim. The angle is in degrees from straight up; finding and losing a target send 0.
using AimSnipeEvent = Event<float>;

/// One step of an air combo that has values of its own.
struct CustomeAirAttack {
    float damageComboPercent = 1;
    float staggerGive = 0;
    float painIntensity = 1;
    Vec2 forceAir;
    bool isKnockdownHit = false;

    TT_RECORD(CustomeAirAttack, damageComboPercent, staggerGive, painIntensity, forceAir, isKnockdownHit)
};

/// A fighter's basic attacks: the melee chain, a gunner's shots, and the dash that opens each step.
/// The clips decide when each of them happens, through AnimationEvent.
class CharacterCombat : public Component {
public:
    Ref<CharacterMainController> mainControll;
    Ref<HitBox> atkHitBox;
    float energyUBasicAttackValue = 0;  ///< The ultimate energy that a whole combo carries.
    int comboAmount = 1;                ///< The hits over which that is spread.
    float basicAttackCooldown = 0;      ///< Seconds between accepted requests.
    float currentBasicAttackCooldown = 0;
    std::vector<CustomeAirAttack> customeAirAttack;
    bool isOpenCombo = false;
    bool isGroundCombat = false;  ///< The chain started on the ground.
    std::vector<Ref<Collider>> enemyTargets;
    std::vector<Ref<Tag>> targetTags;
    FactionTagFilter factionTagFilter;
    LayerMask targetChainLerpLayer;
    float closestDistance = 2;  ///< How far short of its target a dash stops.
    bool flagCancel = false;    ///< A pull was cut short, and has not yet ended.
    Ref<Object> targetInAim;

    // A long-frame window strikes whatever enters the hit box while it is open.
    bool isHitLongFrame = false;
    bool isKnockHitLongFrame = false;
    std::vector<Ref<Object>> enemiesHit;

    CombatEvent OnPreAttack;
    CombatEvent OnStartAttack;
    CombatEvent OnCombo;
    AimSnipeEvent OnTargetFound;
    AimSnipeEvent OnTargetLost;
    AimSnipeEvent OnAim;

    bool IsGroundCombat() const { return isGroundCombat; }
    Ref<Object> lockedTarget() const { return _lockedTarget; }
    void SetLockedTarget(Ref<Object> target) { _lockedTarget = target; }
    void UpdateTargetTags();

    // Melee

    void AtkButton_OnAttack();
    void OpenCombo(bool index);
    /// Refills `enemyTargets`, with one collider for each unit.
    bool AnyTargetInHitBox();
    void HitAttack(bool isKnockHit);
    void HitLongFrameInitialize(bool isStart);
    /// Lets the fighter pass through others.
    void SlamAttack(bool isTrue);
    void ForceDown();
    Vec2 HitForceToGive(Vec2 hitForce) const;

    // Shooting

    void LaunchBullet(bool isKnockHit);
    void TargetFound(Ref<Object> target);
    void TargetLost();
    void AimingTarget();
    float EnemyXPosition(Ref<Object> enemy) const;
    float HitDirectionToGive(float direction) const;

    // Closing in

    /// Pulls the fighter to a foe in front of it, or else dashes forward.
    void Lerp();
    /// `standOff` is signed by the facing.
    void CharacterLerp(float duration, Ref<Object> lerpTarget, float standOff);
    Vec2 CalculateLerpForce(Vec2 posDiff, float lerpPercentage) const;

    void Check(Problems& problems) const override;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

private:
    float Facing() const;
    std::size_t Step() const;
    bool UsesCustomAirSteps() const { return !isGroundCombat && !customeAirAttack.empty(); }
    /// A basic-attack hit with the fields that all steps and shots share.
    Hit NewHit() const;

    void StartChain();
    void ContinueChain();
    void ReviewLockedTarget(Ref<Object> struck);
    Hit TableStepHit(bool isKnockHit) const;
    Hit CustomAirStepHit() const;
    void HitLongFrame();
    void PushSelfDuringLongFrame();
    Routine CloseLongFrameLater();

    Ref<Bullet> LoadBullet(float damage, bool isKnockHit);
    void ShootSpread(bool isKnockHit);
    void ShootSingle(bool isKnockHit);
    void LaunchAlong(Bullet& bullet, Vec2 direction) const;

    Vec2 LerpEndPoint(Ref<Object> target) const;
    bool IsLerpInterrupted() const;
    Routine PullTowards(float duration, Ref<Object> target, float standOff);

    float defaultHitLagMultiplier = 1;
    std::vector<float> hitLaghMultiplierValue;  ///< For each step; empty means the default.
    bool isAttackCustomeKnockdown = false;
    int attackKnockdownStartFrom = 0;

    Hit hitSlam;  ///< Of a long-frame window. Its amount is a factor of the fighter's damage.
    Vec2 hitLongForceSelf;
    Vec2 maxCustomeAirAttackVelocity{3, 5};

    Ref<Object> atkPos;      ///< Where bullets appear.
    std::string bulletName;  ///< In the effect pool.
    float bulletIntensity = 0;
    Vec2 gunnerShotFeedBackForce;
    bool isBulletNeedTargetVector = false;
    bool isSpreadBullets = false;
    std::vector<Ref<Object>> spreads;
    bool isBulletLaunchInAngle = false;
    Ref<Object> bulletSpawnPoint;
    Ref<Object> bulletDirection;

    float aimingBaseDuration = 2;
    Ref<Object> aimDirectionObj;
    float currentAimingDuration = 0;
    bool flagAimDone = false;
    float angleAiming = 0;
    Vec2 lastAimDirection;  ///< Where the aim marker was when the aim ended.

    /// The search boxes of a chain's first step and of its later ones.
    std::vector<Vec2> chainLerpSizeDetection{{8, 4}, {8, 4}};
    LayerMask lerpMaskObstacleDetection;
    float lerpForceMultiplier = 1;
    Ref<Object> _lockedTarget;

    TT_DESCRIBE(CharacterCombat, Component, atkHitBox, energyUBasicAttackValue, comboAmount, basicAttackCooldown,
                customeAirAttack, targetChainLerpLayer, closestDistance, defaultHitLagMultiplier,
                hitLaghMultiplierValue, isAttackCustomeKnockdown, attackKnockdownStartFrom, hitSlam, hitLongForceSelf,
                maxCustomeAirAttackVelocity, atkPos, bulletName, bulletIntensity, gunnerShotFeedBackForce,
                isBulletNeedTargetVector, isSpreadBullets, spreads, isBulletLaunchInAngle, bulletSpawnPoint,
                bulletDirection, aimingBaseDuration, aimDirectionObj, chainLerpSizeDetection, lerpMaskObstacleDetection,
                lerpForceMultiplier, TargetFound)
};

}  // namespace tt
