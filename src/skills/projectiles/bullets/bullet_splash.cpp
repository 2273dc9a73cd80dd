/*
 * Turns the end of a bullet into a blast. Bullet_HitSplash bursts on contact: it shows the pooled
 * effect, hands its hit, layers and faction option to the HitSplashExplosion there, and then
 * triggers it. Bullet_HitSplash_InAngle leaves its explosion from inside DisableBullet.
 * BulletActivated runs on two delayed calls instead, started by InitializeVariable, and ends the
 * bullet after its sweep.
 */
#include "skills/projectiles/bullets/bullet_splash.h"

#include "characters/units/unit_base.h"
#include "core/targeting/hit_box.h"
#include "engine/animation/animator.h"
#include "engine/physics/physics.h"
#include "skills/hit_sweeps.h"
#include "skills/pooled_effects.h"
#include "skills/projectiles/areas/explosion_hit_damage.h"

namespace tt {
namespace {

constexpr float kChargeExplosionScale = 2;

/// The other side and all props. A blast of no side keeps the layers that it had.
LayerMask BlastLayers(Faction side, LayerMask unchanged) {
    if (side == Faction::None) return unchanged;
    return LayerMask::Of({side == Faction::Player ? "Enemy" : "Player", "DestroyableItem"});
}

}  // namespace

TT_REGISTER(Bullet_HitSplash)
TT_REGISTER(HitSplashExplosion)
TT_REGISTER(Bullet_HitSplash_InAngle)
TT_REGISTER(BulletActivated)

void Bullet_HitSplash::OnTriggerEnter(Ref<Collider> other) {
    const Ref<Object> object = other->AttachedObject();
    const Layer layer = object->GetLayer();
    // The target layers are asked first: on a layer that is in both masks, an object without a
    // unit does not burst the bullet.
    const bool bursts =
        targetedLayers.Contains(layer) ? object->Get<UnitBase>().WasSet() : layerMaskSolid.Contains(layer);
    // Only a contact that bursts sets isHitted, and the next one finds it set, so touching two
    // units at once makes one explosion.
    if (!bursts || std::exchange(isHitted, true)) return;
    GenerateExplosion(Vec3(other->ClosestPoint(Position()), 0));
    DisableBullet();
}

void Bullet_HitSplash::GenerateExplosion(Vec3 explosionPosition) {
    const Ref<Object> effect = PooledEffects::Show(_explosionVfx, explosionPosition);
    const Ref<HitSplashExplosion> explosion = effect ? effect->Get<HitSplashExplosion>() : nullptr;
    if (!explosion) return;
    // All three go in before the trigger, which sweeps with whatever the component holds by then.
    explosion->SetExplosionHit(hit);
    explosion->SetTargetLayer(targetedLayers);
    explosion->SetHitTargetFactionOption(targetFactionOption);
    explosion->TriggerExplosionHit();
}

void HitSplashExplosion::TriggerExplosionHit() {
    std::vector<Ref<Object>> struck;
    SkillBlast::Skill(struck, _hitBox, _explosionHit, _targetLayer, _targetFactionOption);
}

void Bullet_HitSplash_InAngle::DisableBullet() {
    const Ref<Object> effect =
        PooledEffects::Show(splashPrefabs, pivotSplashPoint ? pivotSplashPoint->Position() : Position());
    if (const Ref<Explosion_HitDamage> explosion = effect ? effect->Get<Explosion_HitDamage>() : nullptr) {
        explosion->explosionHit = hit;
        // The force keeps its size and takes its sign from the flight: -6 becomes 6 at velocity 4,
        // and stays -6 at velocity 0 or below.
        explosion->explosionHit.force.x = std::abs(hit.force.x) * (rb->Velocity().x > 0 ? 1.0f : -1.0f);
        explosion->layermaskHit = BlastLayers(side, explosion->layermaskHit);
    }
    isHitted = true;
    Bullet::DisableBullet();
}

void BulletActivated::InitializeVariable(Faction side) {
    layerMask = BlastLayers(side, layerMask);
    // With the defaults of 1 and 0.5 the blast comes 1.5 seconds after this call. OnDisable
    // cancels whatever is still pending.
    CallAfter(timeToActive, "Activated", [this] { Activated(); });
}

void BulletActivated::Activated() {
    anim->SetTrigger("Destroy");
    CallAfter(timeToExplode, "Explode", [this] { Explode(); });
}

void BulletActivated::Explode() {
    if (const Ref<Object> effect = PooledEffects::Show(prefabExplosion, Position()))
        effect->SetLocalScale(Vec3(kChargeExplosionScale));
    SkillBlast::Skill({}, SkillDirection::forward, Owner(), hitBox, hitActive, layerMask);
    Get<Bullet>()->DisableBullet();
}

}  // namespace tt
