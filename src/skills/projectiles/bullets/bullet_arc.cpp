/*
 * Throws a bullet along an arc and bursts it on contact. Launch takes its velocity from
 * ThrowVelocity, BurstsOn decides whether a touched object counts, and HitSplash shows the
 * explosion, hits what the radius holds and ends the bullet. The flag isHitted, cleared by the
 * base's OnEnable, limits it to one burst.
 */
#include "skills/projectiles/bullets/bullet_arc.h"

#include "engine/physics/physics.h"
#include "skills/projectiles/bullets/ballistics.h"

namespace tt {

TT_REGISTER(Bullet_Arc)
TT_REGISTER(Bullet_Arc_Pierceing)

void Bullet_Arc::Launch(Vec3 targetPos, float launchAngleLimit) {
    InitializeLayers();
    ClearTrail();
    Owner()->SetAngles({});
    rb->SetVelocity(ThrowVelocity(Position(), targetPos, launchAngleLimit));
}

void Bullet_Arc::OnFrame() {
    // A body at rest has no direction, so it keeps its last angle.
    if (isRotatedBasedOnVelocity && Normalized(rb->Velocity()) != Vec2()) rb->SetAngle(AngleOf(rb->Velocity()));
}

void Bullet_Arc::OnTriggerEnter(Ref<Collider> other) {
    if (!isHitted && BurstsOn(other->AttachedObject())) HitSplash(other->AttachedObject());
}

bool Bullet_Arc::BurstsOn(Ref<Object> object) const {
    if (isMob && object->HasTag("Player")) return true;
    const Layer layer = object->GetLayer();
    const bool isGround = LandingLayers().Contains(layer);
    const bool isTarget =
        FactionTagFilter::IsObjectFactionAndFactionTargeted(object, side, targetTags, targetFactionOption);
    // Decided before the mob rule, so on this mask a mob's bullet can burst on a target too;
    // elsewhere it needs ground or the player.
    if (mineDetectLayermask.Contains(layer)) return isBulletHitTarget && (isTarget || isGround);
    if (isMob) return isGround;
    return editedLayerMask.Contains(layer) &&
           (isGround || (isTarget && !FactionTagFilter::IsHitAllyBuilding(hit.hitSource, object)));
}

void Bullet_Arc::HitSplash(Ref<Object> object) {
    // Returns with isHitted still false, so a contact on the way up does not use up the burst.
    if (FactionTagFilter::IsHitSelf(hit.hitSource, object) || (isUsingParabola && rb->Velocity().y > 0)) return;
    isHitted = true;
    ShowExplosion(fxExplosion, Position(), radius, side);
    for (const Ref<Collider>& collider :
         FactionTagFilter(side).GetAllTargetedColliders(CollidersInBurst(), targetTags, targetFactionOption)) {
        if (isSplashHitTarget || !mineDetectLayermask.Contains(collider->AttachedObject()->GetLayer()))
            Splash(collider);
    }
    DisableBullet();
}

std::vector<Ref<Collider>> Bullet_Arc::CollidersInBurst() const {
    return Physics::OverlapCircleAll(Position() + radiusOffset, radius, targetedLayers);
}

void Bullet_Arc::Splash(Ref<Collider> collider) const {
    Hit away = hit;
    // A force of 8 on an object at x 3, from a bullet at x 5, becomes -8. Equal x counts as left.
    away.intensity = collider->AttachedObject()->Position().x > Position().x ? 1 : -1;
    away.force.x = std::abs(hit.force.x) * away.intensity;
    DeliverCopy(away, collider);
}

void Bullet_Arc_Pierceing::OnEnable() {
    Bullet_Arc::OnEnable();
    enemyHittedPierce.Clear();
    // Must follow the base OnEnable, whose 7 seconds it replaces.
    EndAfter(bulletTime);
}

}  // namespace tt
