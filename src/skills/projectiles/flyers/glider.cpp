/*
 * Holds the motion and the strike-once rule that gliding objects share. Enabling clears the list
 * of struck objects and brings the body to rest, so each flight starts fresh; Push then turns the
 * object and sends it off.
 */
#include "skills/projectiles/flyers/glider.h"

#include "characters/units/unit_base.h"
#include "engine/physics/physics.h"
#include "skills/pooled_effects.h"

namespace tt {

TT_REGISTER(Glider)

void Glider::OnCreate() {
    rb = Get<Body>();
    // Kept from the start because Halt overwrites the scale, for instance with 0, and OnEnable has
    // to bring it back.
    initialGravityScale = rb->GravityScale();
}

void Glider::OnEnable() {
    objectsAlreadyHit.Clear();
    Halt(initialGravityScale);
}

void Glider::Halt(float gravityScale) {
    if (rb->Type() == BodyType::Static) return;
    rb->SetVelocity({});
    rb->SetGravityScale(gravityScale);
}

void Glider::Push(float direction, float impulse) {
    PooledEffects::FaceAlong(Owner(), direction);
    rb->AddImpulse({impulse * direction, 0});
}

Routine Glider::LerpSpeed(float direction, float min, float max, float duration) {
    for (float elapsed = 0; elapsed < duration; elapsed += Time::Delta()) {
        // With min 10, max 20 and a duration of 1, the frame at 0.5 adds 15. A duration of 0 skips
        // the loop, division included, and leaves the one push below.
        rb->AddImpulse({Lerp(min, max, elapsed / duration) * direction, 0});
        co_await NextFrame();
    }
    rb->AddImpulse({max * direction, 0});
}

void Glider::StrikeOnce(Ref<Collider> other, const Hit& hit) {
    const Ref<Object> object = other->AttachedObject();
    // Add comes last, so an object that fails the earlier tests is not used up for this flight.
    if (IsTarget(object) && LivingUnitOf(object) && objectsAlreadyHit.Add(object)) DeliverCopy(hit, other);
}

}  // namespace tt
