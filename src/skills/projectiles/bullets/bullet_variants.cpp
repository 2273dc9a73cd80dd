/*
 * Varies the straight-flying bullet by what it strikes, how often, and when it ends. Most launches
 * only adjust the hit or the layers and leave the motion to LaunchAlong. The ticking bullet
 * strikes whoever is in its hit box, from a timed loop or a clip event, and both ways meet in
 * DamageTargetsInside. The piercing bullets share one list of struck units, which is cleared on
 * enabling and, if the reset component is used, at intervals.
 */
#include "skills/projectiles/bullets/bullet_variants.h"

#include "characters/units/unit_base.h"
#include "core/targeting/hit_box.h"
#include "engine/physics/physics.h"
#include "skills/actions/action.h"
#include "skills/hand_over.h"
#include "skills/projectiles/visuals/object_animation_event.h"

namespace tt {
namespace {

constexpr float kUsualBulletTime = 3;

}  // namespace

TT_REGISTER(Bullet_AngleLaunch)
TT_REGISTER(Bullet_AngleLaunch_OnTick)
TT_REGISTER(TimedBullet)
TT_REGISTER(Bullet_Piercing)
TT_REGISTER(Bullet_DirectionalPiercing)
TT_REGISTER(BulletSkill_ResetPiercingHittedList)
TT_REGISTER(Bullet_Sniper_LaunchInAngle)

void Bullet_AngleLaunch::Launch(float /*direction*/, Vec2 forceDirection) { LaunchAlong(forceDirection); }

void Bullet_AngleLaunch::OnTriggerEnter(Ref<Collider> other) {
    if (!disableHit) Bullet::OnTriggerEnter(other);
}

void Bullet_AngleLaunch_OnTick::OnEnable() {
    Bullet_AngleLaunch::OnEnable();
    // Forgets a hit handed over during an earlier use. HitTarget falls back on the bullet's own
    // hit until a new one arrives.
    area.hit = {};
    area.damageType = damageType;
    if (damageInterval > 0) Start(AOEDamagePerInterval());
    if (animationEvent) animationEvent->EventTriggered.Add(this, &Bullet_AngleLaunch_OnTick::AnimEventHandler);
}

void Bullet_AngleLaunch_OnTick::OnDisable() {
    StopAllRoutines();
    // OnEnable subscribes each time, so without this a reused bullet would strike twice on one
    // "Hit".
    if (animationEvent) animationEvent->EventTriggered.RemoveAllOf(this);
}

Routine Bullet_AngleLaunch_OnTick::AOEDamagePerInterval() {
    while (isHitting) {
        // The wait comes first: an interval of 0.5 strikes at 0.5, 1.0 and so on, not on enabling.
        // isHitting is looked at only between strikes.
        co_await Seconds(damageInterval);
        DamageTargetsInside();
    }
}

void Bullet_AngleLaunch_OnTick::AnimEventHandler(std::string_view eventName) {
    if (eventName == "Hit") DamageTargetsInside();
}

void Bullet_AngleLaunch_OnTick::InitiateTickAction() {
    HandOver::Settings({targetedLayers, side, myTag, isUsingTag, targetTagOption, targetFactionOption}, onTickActions);
}

void Bullet_AngleLaunch_OnTick::HitTarget(Ref<UnitBase> targetUnit) {
    // A source on area.hit marks a hit that was handed over, and that one is dealt with its own
    // amount. Without a source the bullet's hit is used.
    if (area.hit.hitSource) return area.Strike(targetUnit, area.hit.amount, Owner(), hitEffect);
    area.Deal(hit, targetUnit, Owner(), hitEffect);
}

void Bullet_AngleLaunch_OnTick::DamageTargetsInside() {
    if (!IsFightOn()) return;
    for (const Ref<UnitBase>& unit : LivingUnitsOf(hitBox->GetOverlapObjects(targetedLayers))) {
        if (!isUsingTag || MayStrike(unit->Owner())) HitTarget(unit);
    }
    // Runs even when nobody was inside, but not while the fight is off.
    RunTickAction();
}

void TimedBullet::OnEnable() {
    Bullet::OnEnable();
    EndAfter(bulletTime == 0 ? kUsualBulletTime : bulletTime);
}

void Bullet_Piercing::OnEnable() {
    TimedBullet::OnEnable();
    // A reused bullet may then strike the units of its last flight again.
    enemyHittedPierce.Clear();
}

void Bullet_Piercing::OnTriggerEnter(Ref<Collider> other) { Pierce(other, enemyHittedPierce); }

void Bullet_DirectionalPiercing::DirectionalLaunch(Vec2 direction) {
    // A zero direction has no angle, so the rotation stays. The 90 makes up for a drawing that
    // points down: (0, -1) lies at -90 and gives 0, (1, 0) gives 90.
    if (Normalized(direction) != Vec2()) Owner()->SetAngles({0, 0, AngleOf(direction) + 90});
    LaunchAlong(direction);
    // Scaled as well as signed: a force of 10 with direction.x of -0.5 becomes -5.
    hit.force.x = std::abs(hit.force.x) * direction.x;
}

Routine BulletSkill_ResetPiercingHittedList::ResetAtIntervals() {
    while (true) {
        co_await Seconds(resetInterval);
        bulletPierce->EnemyHittedPierce().Clear();
    }
}

void Bullet_Sniper_LaunchInAngle::InitializeLayers() {
    if (side != Faction::None) targetedLayers = LayerMask::Of({side == Faction::Player ? "Enemy" : "Player"});
    Bullet::InitializeLayers();
}

void Bullet_Sniper_LaunchInAngle::Launch(float direction, Vec2 forceDirection) {
    // Replaces the whole mask, so of the solid layers only the stage door is left.
    layerMaskSolid = LayerMask::Of({"StageDoor"});
    hit.force.x *= direction;
    LaunchAlong(forceDirection);
}

}  // namespace tt
