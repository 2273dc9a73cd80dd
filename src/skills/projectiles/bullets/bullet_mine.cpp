/*
 * Throws a mine that either bursts on contact in flight or settles and waits. OnTriggerEnter sorts
 * the contacts, MineSet stops the body, and OnFrame then watches the radius until a target comes
 * or the wait runs out. Detected shows the warning and calls Explode, where both paths end. The
 * flags isMineSet, isTargetDetected and isHitted keep a step from being repeated, and OnEnable
 * clears them for the next use.
 */
#include "skills/projectiles/bullets/bullet_mine.h"

#include "characters/units/unit_base.h"
#include "engine/physics/physics.h"
#include "skills/pooled_effects.h"
#include "skills/projectiles/bullets/ballistics.h"
#include "skills/projectiles/strikes.h"

namespace tt {
namespace {

constexpr float kWarningTime = 0.9f;
/// It falls through platforms that are farther than this from where it was aimed.
constexpr float kNearTheTarget = 5;

}  // namespace

TT_REGISTER(Bullet_Mine)

void Bullet_Mine::OnEnable() {
    Bullet::OnEnable();
    // A settled mine may wait longer than the base's 7 seconds, so its own countdown takes over.
    CancelCalls(kLifetimeCall);
    // ThrowVelocity reckons with a gravity scale of 1, and MineSet leaves 0 behind.
    rb->SetGravityScale(1);
    _waitLeft = mineAutoExplodeTimeAmount;
    isMineSet = false;
    isTargetDetected = false;
    mineSprite->SetActive(true);
    mineOnGround->SetActive(false);
}

void Bullet_Mine::InitializeLayers() {
    // Replaces the creator's layers for these two sides; other sides keep theirs.
    if (side == Faction::Enemy) targetedLayers = LayerMask::Of({"Player"});
    if (side == Faction::Player) targetedLayers = LayerMask::Of({"Enemy", "DestroyableItem"});
    Bullet::InitializeLayers();
}

void Bullet_Mine::Launch(Vec3 targetPos) {
    InitializeLayers();
    launchTargetPos = targetPos;
    ClearTrail();
    Owner()->SetAngles({});
    rb->SetVelocity(ThrowVelocity(Position(), targetPos, 0));
}

void Bullet_Mine::OnTriggerEnter(Ref<Collider> other) {
    if (isHitted || isMineSet) return;
    const Ref<Object> object = other->Owner();
    const bool isUnit = other->AttachedObject()->Get<UnitBase>().WasSet();  // A fighter's hurt box lies below it.
    // Comes before the layer tests, so a distant platform is passed even if it is on a landing
    // layer. Aimed at x 10, the mine ignores a platform at x 4 and settles at x 7, heights being
    // equal.
    if (object->GetTag().find("Platform") != std::string::npos) {
        if (distance(Position(), launchTargetPos) <= kNearTheTarget) MineSet();
    } else if (object->IsOnLayer("WallLimit")) {
        Log::Debug("HIT WALL TOP");
        Explode();
    } else if (targetedLayers.Contains(object->GetLayer())) {
        if (isUnit) Explode();
    } else if (LandingLayers().Contains(object->GetLayer()) && !isUnit) {
        MineSet();
    }
}

void Bullet_Mine::MineSet() {
    rb->SetVelocity({});
    rb->SetGravityScale(0);
    isMineSet = true;
    mineSprite->SetActive(false);
    mineOnGround->SetActive(true);
}

void Bullet_Mine::OnFrame() {
    if (!isMineSet || isTargetDetected) return;
    // Time runs down only while nobody is in range; once it is used up, the overlap is no longer
    // asked for.
    if (_waitLeft > 0 && !Physics::OverlapCircle(Position(), radius, targetedLayers)) {
        _waitLeft -= Time::Delta();
        return;
    }
    isTargetDetected = true;
    Start(Detected());
}

Routine Bullet_Mine::Detected() {
    mineOnGround->SetActive(false);
    PooledEffects::Show(fxIndicatorExplode, Position());
    co_await Seconds(kWarningTime);
    // Follows even if the target has left during the warning.
    Explode();
}

void Bullet_Mine::Explode() {
    isHitted = true;
    // The pivot places only the effect; the damage below is centred on the mine itself.
    ShowExplosion(fxExplode, minesetExplodePivot ? minesetExplodePivot->Position() : Position(), radius, side);
    for (const Ref<Collider>& collider : Physics::OverlapCircleAll(Position(), radius, targetedLayers)) {
        Hit blast = hit;
        blast.force.x = std::abs(hit.force.x) * (collider->Position().x > Position().x ? 1.0f : -1.0f);
        blast.hitType = AttackType::Skill;
        blast.isKnockdownHit = true;
        DeliverCopy(blast, collider);
    }
    DisableBullet();
}

}  // namespace tt
