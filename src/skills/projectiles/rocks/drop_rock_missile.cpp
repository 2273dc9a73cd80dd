/*
 * Moves a rock until it breaks, either by a chance rolled for a surface ahead or, in the splash
 * kind, on contact. Both ways end in Hit, which stops the movement and starts the break clip. The
 * splash kind listens to that clip's events and deals its damage from them, not at the moment of
 * contact.
 */
#include "skills/projectiles/rocks/drop_rock_missile.h"

#include "core/behaviours/unscale_time_transform_movement.h"
#include "core/targeting/hit_box.h"
#include "engine/physics/physics.h"
#include "skills/projectiles/visuals/object_animation_event.h"
#include "skills/projectiles/visuals/object_visual.h"

namespace tt {
namespace {

/// Above 0, so that a chance of 0 never wins.
constexpr float kLowestRoll = 0.001f;

}  // namespace

TT_REGISTER(DropRockMissile)
TT_REGISTER(DropRockMissile_SplashHit)

void DropRockMissile::OnEnable() {
    isHit = false;
    // Starting with the rock itself makes the cast skip its own collider, and forgets the surface
    // of the last flight.
    hittedObject = Owner();
    unscaleMovement->SetIsMoving(true);
    objectVisual->TriggerSpawn();
}

void DropRockMissile::CastForFloor() {
    if (!hittedObject) return;
    const Vec2 origin = raycastSource ? raycastSource->Position() : Position();
    for (const RayHit& ahead :
         Physics::RaycastAll(origin, raycastDirection, raycastDistance, platformLayer | groundLayer)) {
        const Ref<Object> surface = ahead.collider->Owner();
        // The surface rolled for last is skipped, or a rock passing through a platform would roll
        // again on the next frame.
        if (surface == hittedObject || std::ranges::count(ignoreLayer, surface->GetTag()) > 0) continue;
        CheckIfHit(ahead);
        hittedObject = surface;
        return;
    }
}

void DropRockMissile::CheckIfHit(const RayHit& raycastHit2D) {
    if (isHit) return;
    const Layer layer = raycastHit2D.collider->GetLayer();
    // A layer in both masks uses the platform chance.
    const float chance = platformLayer.Contains(layer) ? popOnPlatformChance
                         : groundLayer.Contains(layer) ? popOnGroundChance
                                                       : 0;
    // With a chance of 0.5, a roll of 0.3 breaks the rock and 0.7 lets it fall on. A chance of 1
    // wins against every roll.
    if (chance >= Random::Range(kLowestRoll, 1.0f)) Hit();
}

void DropRockMissile::Hit() {
    // Casts and contacts can both get here, but the break plays once per activation.
    if (std::exchange(isHit, true)) return;
    unscaleMovement->SetIsMoving(false);
    objectVisual->TriggerDestroy();
}

void DropRockMissile_SplashHit::OnEnable() {
    DropRockMissile::OnEnable();
    objectVisual->GetAnimationEvent()->EventTriggered.Add(
        this, &DropRockMissile_SplashHit::ObjectVisual_AnimationEventTriggered);
}

// Every enabling adds the listener again, so without this a reused rock would strike several times
// per event.
void DropRockMissile_SplashHit::OnDisable() { objectVisual->GetAnimationEvent()->EventTriggered.RemoveAllOf(this); }

void DropRockMissile_SplashHit::OnTriggerEnter(Ref<Collider> other) {
    const Ref<Object> object = other->AttachedObject();
    if (IsTarget(object) || SolidLayers().Contains(object->GetLayer())) Hit();
}

void DropRockMissile_SplashHit::ObjectVisual_AnimationEventTriggered(std::string_view eventName) {
    if (eventName == "Hit" || eventName == "LastHit") HitInside();
}

void DropRockMissile_SplashHit::HitInside() {
    if (!IsFightOn()) return;
    for (const Ref<UnitBase>& unit : LivingUnitsOf(TargetsIn(*hitBox))) HitTarget(unit);
}

void DropRockMissile::Check(Problems& problems) const {
    for (const std::string& tag : ignoreLayer) {
        // An unknown tag would match no surface, and the rock would roll for what it was meant to
        // ignore.
        problems.Require(Tags::IsKnown(tag), "settings/tags.yaml has no tag '{}'", tag);
    }
}

}  // namespace tt
