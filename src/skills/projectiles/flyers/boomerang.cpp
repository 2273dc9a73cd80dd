/*
 * Runs a boomerang's flight as one routine: out to a fixed point, a pause, TurnBack, then home to
 * wherever the thrower is by then. Both legs move a kinematic body through StepTowards, which
 * carries currentSpeed from step to step. Boomerang_WithHit adds the damage: a touch sweeps its
 * hit box, and a list keeps a unit from being struck twice. TurnBack may clear that list between
 * the legs.
 */
#include "skills/projectiles/flyers/boomerang.h"

#include "characters/units/unit_base.h"
#include "core/targeting/hit_box.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/physics.h"
#include "skills/projectiles/visuals/object_visual.h"

namespace tt {
namespace {

constexpr float kBrakingDistance = 10;
constexpr float kAcceleration = 1;
constexpr float kAtFarPoint = 0.1f;
constexpr float kCaught = 1;

}  // namespace

TT_REGISTER(Boomerang)
TT_REGISTER(Boomerang_WithHit)

void Boomerang::OnEnable() {
    currentSpeed = 0;
    rb = Get<Body>();
    rb->SetType(BodyType::Kinematic);
}

void Boomerang::Throw(float direction, Ref<Object> thrower) {
    trfCharacter = thrower;
    // It leaves at full speed; only later changes of speed are gradual.
    currentSpeed = speed;
    Start(ThrowAndReturn(direction));
}

Routine Boomerang::ThrowAndReturn(float direction) {
    PlayAudio(boomerangPassBy);
    // Normalizing leaves just the sign of the direction: thrown from x = 5 with -3 and a range of
    // 14, it aims for x = -9.
    co_await MoveToPosition(rb->Position() + Normalized(Vec2(direction, 0)) * range);
    co_await Seconds(returnDelay);
    TurnBack();
    PlayAudio(boomerangPassBy);
    co_await BackToDefaultPosition();
    DisableBoomerang();
}

Routine Boomerang::MoveToPosition(Vec2 targetPos) {
    while (distance(rb->Position(), targetPos) >= kAtFarPoint) {
        StepTowards(targetPos, distance(rb->Position(), targetPos) < kBrakingDistance ? decelerateSpeed : speed);
        co_await NextStep();
    }
    // The loop stops within 0.1 of the point, and this covers the rest.
    rb->MovePosition(targetPos);
}

Routine Boomerang::BackToDefaultPosition() {
    // The thrower's position is read anew each step, so the path bends after a moving one. If the
    // thrower is gone the leg ends there, and the boomerang is disabled.
    while (trfCharacter && distance(rb->Position(), Vec2(trfCharacter->Position())) >= kCaught) {
        StepTowards(trfCharacter->Position(), speed);
        co_await NextStep();
    }
}

// Once a step, not once a frame: a body makes only one move a step, so the speed would hang on the frame rate.
void Boomerang::StepTowards(Vec2 target, float wantedSpeed) {
    // kAcceleration is per second, so the speed shifts by at most 1 in a second of flight.
    currentSpeed = MoveTowards(currentSpeed, wantedSpeed, kAcceleration * Time::kStep);
    rb->MovePosition(MoveTowards(rb->Position(), target, currentSpeed * Time::kStep));
}

void Boomerang::DisableBoomerang() { objectVisual ? objectVisual->TriggerDestroy() : Owner()->SetActive(false); }

void Boomerang::PlayAudio(SoundClip clip) {
    if (audioSource) audioSource->PlayOneShot(clip);
}

void Boomerang_WithHit::OnEnable() {
    Boomerang::OnEnable();
    hittedObjects.Clear();
}

void Boomerang_WithHit::TurnBack() {
    // Without the option the list is kept, and units struck on the way out are spared on the way
    // back.
    if (!doubleDamageWhenReturn) return;
    hittedObjects.Clear();
    hit.isKnockdownHit = true;
    hit.amount = decimalDamage;
}

void Boomerang_WithHit::OnTriggerEnter(Ref<Collider> other) {
    const Ref<Object> object = other->AttachedObject();
    // The touched unit only sets off the sweep; it is struck if the hit box holds it too.
    if (IsTarget(object) && object->Get<UnitBase>()) DamageTargetInside();
}

void Boomerang_WithHit::DamageTargetInside() {
    if (!IsFightOn()) return;
    for (const Ref<UnitBase>& unit : LivingUnitsOf(TargetsIn(*hitBox))) {
        // Add is true only for an owner not yet listed, so later touches strike only newcomers.
        if (hittedObjects.Add(unit->Owner())) HitTarget(unit);
    }
}

}  // namespace tt
