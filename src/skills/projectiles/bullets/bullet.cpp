/*
 * Carries a pooled shot from enabling to its end. OnEnable wipes what the last flight left and
 * starts the lifetime, Launch gives the impulse, and a contact or the lifetime call leads to
 * DisableBullet. Derived kinds build on LaunchAlong, Pierce and EndAfter. The fields must be
 * filled in before Launch, which reads the speed and turns the hit's force.
 */
#include "skills/projectiles/bullets/bullet.h"

#include "characters/units/unit_base.h"
#include "engine/physics/physics.h"
#include "engine/render/ribbon.h"
#include "skills/pooled_effects.h"
#include "skills/projectiles/bullets/bullet_tint_based_on_side.h"
#include "skills/projectiles/strikes.h"
#include "skills/projectiles/visuals/object_visual.h"

namespace tt {

TT_REGISTER(Bullet)

void Bullet::OnCreate() {
    rb = Get<Body>();
    initialGravityScale = rb->GravityScale();
    layerMaskSolid = SolidLayers();
    bulletUniversaelizeColor = Get<BulletTintBasedOnSide>();
}

void Bullet::OnEnable() {
    ClearTrail();
    isHitted = false;
    if (rb->Type() != BodyType::Static) {
        // AddImpulse adds to the present velocity, so any left over would distort the next launch.
        rb->SetVelocity({});
        rb->SetGravityScale(initialGravityScale);
    }
    EndAfter(kLifetime);
}

void Bullet::EndAfter(float seconds) {
    // The earlier deadline would otherwise still run, and cut short a bullet that was given more
    // time.
    CancelCalls(kLifetimeCall);
    CallAfter(seconds, kLifetimeCall, [this] { DisableBullet(); });
}

void Bullet::ClearTrail() {
    if (const Ref<TrailRenderer> trail = GetInChildren<TrailRenderer>()) {
        trail->Clear();
    } else if (ExpectsTrail()) {
        Log::Debug("Ga ada Trail");
    }
}

void Bullet::InitializeLayers() {
    if (bulletUniversaelizeColor) bulletUniversaelizeColor->ColorSet();
}

void Bullet::Launch(float direction, Vec2 /*forceDirection*/) {
    PooledEffects::FaceAlong(Owner(), direction);
    LaunchAlong({direction, 0});
    // The old sign is dropped first, so a force of -5 launched with direction 1 becomes 5.
    hit.force.x = std::abs(hit.force.x) * direction;
}

void Bullet::LaunchAlong(Vec2 direction) {
    InitializeLayers();
    ClearTrail();
    rb->AddImpulse(direction * speed);
}

void Bullet::Pierce(Ref<Collider> other, StruckList& struck) const {
    const Ref<Object> object = other->AttachedObject();
    // Add comes last, so an object refused by its layer or by the rule is not entered in the list.
    if (targetedLayers.Contains(object->GetLayer()) && MayStrike(object) && struck.Add(object)) DeliverCopy(hit, other);
}

bool Bullet::MayStrike(Ref<Object> object) const {
    return object->Get<UnitBase>() &&
           FactionTagFilter::IsObjectFactionAndFactionTargeted(object, side, targetTags, targetFactionOption);
}

void Bullet::OnTriggerEnter(Ref<Collider> other) {
    if (isHitted || !other) return;
    const Ref<Object> object = other->AttachedObject();
    if (targetedLayers.Contains(object->GetLayer())) {
        // The bullet flies on through an object it may not strike, even if that layer is also
        // solid.
        if (!MayStrike(object)) return;
        DeliverCopy(hit, other);
        isHitted = true;
        DisableBullet();
    } else if (layerMaskSolid.Contains(object->GetLayer())) {
        DisableBullet();
    }
}

void Bullet::DisableBullet() {
    CancelCalls(kLifetimeCall);
    if (rb->Type() != BodyType::Static) {
        // Holds it still while the visual finishes; OnEnable puts the gravity back.
        rb->SetGravityScale(0);
        rb->SetVelocity({});
    }
    if (bulletVisual) {
        bulletVisual->TriggerDestroy();
    } else {
        Owner()->SetActive(false);
    }
}

void Bullet::Check(Problems& problems) const {
    problems.Require(static_cast<bool>(Get<Body>()), "a bullet needs a Body beside it");
}

}  // namespace tt
