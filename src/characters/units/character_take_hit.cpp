/*
 * Turns the unit's hit and death events into what the fighter suffers. A hit first loses the
 * stagger that is resisted, then may interrupt the fighter, pushes the body and may knock it down.
 * OnFrame counts the hurt time down, holding attacks off while it lasts, and keeps a dead body
 * settled. Death rolls the body, switches its colliders off and, for anyone but the hero, removes
 * it later. The handlers are added in OnStart, after OnCreate has looked up the controller and the
 * unit.
 */
#include "characters/units/character_take_hit.h"

#include "characters/fighters/animation_take_event.h"
#include "characters/fighters/character_combat.h"
#include "characters/fighters/character_main_controller.h"
#include "characters/fighters/character_movement.h"
#include "characters/fighters/presentation/blended_effect.h"
#include "characters/fighters/presentation/character_visual.h"
#include "characters/units/stats.h"
#include "characters/units/unit_base.h"
#include "data/definitions/character_data.h"
#include "engine/animation/animator.h"
#include "engine/physics/physics.h"
#include "services/audio/character_audio.h"

namespace tt {
namespace {

// Serves both hurt time and intensity: 50 points of stagger are 0.5 seconds and an intensity of
// 0.5, before their limits.
constexpr float kStaggerPerSecond = 100;
constexpr float kFaintIntensity = 0.5f;
constexpr float kBodyLingers = 1.5f;  ///< Seconds from death until the body goes.
constexpr float kHiddenBodyLifetime = 1;

/// Throws a dying body up, and further along the way that it was going. Both throws follow the speed that it died
/// with, so that the hop does not add to the second throw, by more the lighter the body.
void TossBody(Body& body, Vec2 killingForce) {
    constexpr float kMovingSpeed = 5;
    constexpr float kMovingHop = 20;
    constexpr float kStandingHop = 5;
    constexpr float kFastEnough = 55;
    constexpr float kLeastLift = 10;
    constexpr float kImpulsePerMissingLift = 3;

    const Vec2 velocity = body.Velocity();
    const float speed = length(velocity);
    body.AddImpulse({0, speed > kMovingSpeed ? kMovingHop : kStandingHop});
    if (speed < kFastEnough) body.AddImpulse(velocity / 2.0f);
    // A killing force that lifts less than 10 is topped up: an upward 4 adds 18, a downward 5 adds
    // 45.
    if (killingForce.y < kLeastLift) body.AddImpulse({0, (kLeastLift - killingForce.y) * kImpulsePerMissingLift});
}

}  // namespace

TT_REGISTER(Character_TakeHit)

void Character_TakeHit::Check(Problems& problems) const {
    problems.Require(Get<UnitBase>() && Get<CharacterMainController>() && Get<Stats>(),
                     "needs a UnitBase, a CharacterMainController and Stats beside it");
}

void Character_TakeHit::OnCreate() {
    if (!mainControll) mainControll = Get<CharacterMainController>();
    if (!unitBase) unitBase = Get<UnitBase>();
    _animationBridge = GetInChildren<AnimationTakeEvent>(Inactive::Include);
}

void Character_TakeHit::OnStart() {
    InitiateStaggerData();
    if (!mainControll) return;
    knockdownDamage = mainControll->Data().knockdownDamage;
    knockdownedForce = mainControll->Data().knockdownedForce;
    unitBase->OnTakeHit.Add(this, &Character_TakeHit::UnitBase_OnTakeHit);
    unitBase->OnAttackNotBlocked.Add(this, &Character_TakeHit::UnitBase_OnAttackNotBlocked);
    unitBase->OnDie.Add(this, &Character_TakeHit::UnitBase_OnDie);
    SetForceResistanceMultiplier(_forceResistanceMultiplayer);
}

// A positive resistance that is already set wins over the character's data.
void Character_TakeHit::InitiateStaggerData() {
    if (!mainControll) {
        baseStaggerRes = 0;
    } else if (baseStaggerRes <= 0) {
        baseStaggerRes = mainControll->Data().staggerResist;
    }
}

void Character_TakeHit::OnFrame() {
    currentStaggerResistance = CurrentStaggerRes();
    if (!mainControll) return;
    // Otherwise actions queued while down could still run on getting up.
    if (unitBase->isKnockdown) mainControll->actionQueue.clear();
    CountHurtTime();
    if (mainControll->stats->onGround) mainControll->stats->isInputJumping = false;
    if (!unitBase->isAlive) SettleDeadBody();
}

// isHitted follows the timer, so setting timeToRecovery is enough to start or end the hurt state.
// While it lasts, attack and skill flags are cleared again every frame.
void Character_TakeHit::CountHurtTime() {
    unitBase->isHitted = timeToRecovery > 0;
    if (!unitBase->isHitted) {
        timeToRecovery = 0;
        return;
    }
    Stats& stats = *mainControll->stats;
    stats.atkCounter = 0;
    stats.isAction = false;
    stats.SetIsUsingSkill(false);
    timeToRecovery -= Time::Delta();
}

Ref<Animator> Character_TakeHit::HurtAnimator() const { return _animationBridge ? _animationBridge->anim : nullptr; }

// A takeForceResistance below 1 overrides whatever is passed: with 0.4, a multiplier of 2 still
// gives 0.4.
void Character_TakeHit::SetForceResistanceMultiplier(float multiplier) {
    _forceResistanceMultiplayer = takeForceResistance < 1 ? takeForceResistance : multiplier;
}

// Writes the remainder back into the hit, where CheckStaggerPass and ApplyStagger read it: 60
// against a resistance of 25 leaves 35, and 20 leaves 0.
void Character_TakeHit::CalculateStaggerGive(Hit& hit) const {
    hit.staggerGive = std::max(hit.staggerGive - CurrentStaggerRes(), 0.0f);
}

// A knockdown hit goes by the resistance flag alone, even with no stagger left.
bool Character_TakeHit::CheckStaggerPass(const Hit& hit) const {
    return hit.isKnockdownHit ? !isStaggerKnockdownResist : hit.staggerGive > 0;
}

void Character_TakeHit::CalculateIntensity(Hit& hit) const {
    hit.intensity = std::min(hit.staggerGive / kStaggerPerSecond, hitIntensityCap);
    // A weak hit is not raised to the minimum but set to 0.5.
    if (hit.intensity < hitIntensityMin) hit.intensity = kFaintIntensity;
}

float Character_TakeHit::GetRandomForcePerc() const { return Random::Range(minForceTakenPerc, maxForceTakenPerc); }

void Character_TakeHit::SfxHitted() const {
    if (unitBase->characterAudio) unitBase->characterAudio->PlayRandomClip("Hitted");
}

Routine Character_TakeHit::TorqueDoneWait() {
    co_await Seconds(1);
    checkIfTorqueDone = true;
}

void Character_TakeHit::UnitBase_OnAttackNotBlocked(Hit& hit, Ref<Object> /*hittedUnit*/) {
    if (!hit.hitSource || !hit.Hitting) return;
    // Only hits from a unit can show the knockdown or blocked effect; a knockdown goes before a
    // block.
    const bool isFromUnit = static_cast<bool>(UnitBase::On(hit.hitSource));
    const HitEffectData& effect = isFromUnit && hit.isKnockdownHit ? mainControll->KnockdownHitTakenEffect()
                                  : isFromUnit && isOnDefensive    ? mainControll->HitBlockedEffect()
                                                                   : mainControll->HitTakenEffect();
    mainControll->CallHitFx(effect, ImpactPoint(hit), hit.amount);
}

Vec3 Character_TakeHit::ImpactPoint(const Hit& hit) const {
    return hit.Hitting ? Vec3(hit.Hitting->ClosestPoint(Position()), 0) : Position();
}

// The order matters: the stagger check needs the reduced value, and a knockdown comes last because
// it clears the hurt time that ApplyStagger has set. The push comes even when the stagger is
// resisted.
void Character_TakeHit::UnitBase_OnTakeHit(Hit& hit, Ref<Object> /*hittedUnit*/) {
    CalculateStaggerGive(hit);
    if (CheckStaggerPass(hit)) ApplyStagger(hit);
    ApplyForce(hit);
    if (hit.isKnockdownHit) ApplyKnockdown(hit);
}

void Character_TakeHit::ApplyStagger(Hit& hit) {
    BreakOffAttackAndJump();
    mainControll->combat->isOpenCombo = false;
    unitBase->SetIsBlocking(false);
    mainControll->ResetStats(true, true, true, true, true);
    DropAim();
    ++knockdownHitCount;
    // Replaces what was left of an earlier hit rather than adding to it.
    timeToRecovery = std::min(hit.staggerGive / kStaggerPerSecond, timeToRecoveryCap);
    OnHit.Raise(hit);
}

void Character_TakeHit::ApplyForce(const Hit& hit) {
    mainControll->rb->AddImpulse(hit.force * _forceResistanceMultiplayer * GetRandomForcePerc());
}

void Character_TakeHit::ApplyKnockdown(Hit& hit) {
    if (unitBase->characterAudio) unitBase->characterAudio->Play("KnockedDown");
    // StaggerShield sets this flag while the armour is up, so the hit is heard but the fighter
    // stays on its feet.
    if (isStaggerKnockdownResist) return;

    timeToRecovery = 0;
    unitBase->isKnockdown = true;
    mainControll->actionQueue.clear();
    mainControll->stats->SetIsUsingSkill(false);
    mainControll->stats->isUltimate = false;
    BreakOffAttackAndJump();
    mainControll->groundCollider->SetEnabled(true);
    TurnOffBodyColliders();
    mainControll->ResetStats(true, true, true, true, true, true);
    DropAim();

    // A share of full health: 0.1 of 500 takes 50.
    unitBase->ReceiveInstantDamage(knockdownDamage * unitBase->maxHealth);
    Body& body = *mainControll->rb;
    // Only the direction of the hit counts here: (3, 4) becomes (0.6, 0.8), and with the added
    // lift (0.6, 1.8). The mass factor gives light and heavy bodies the same change of speed.
    body.AddImpulse((Normalized(hit.force) + Vec2(0, 1)) * knockdownedForce * GetRandomForcePerc() * body.Mass());
    mainControll->CallHitFx(mainControll->KnockedDownEffect(), ImpactPoint(hit), hit.amount);
    OnKnockdown.Raise(hit);
}

void Character_TakeHit::BreakOffAttackAndJump() {
    Stats& stats = *mainControll->stats;
    stats.isAction = false;
    mainControll->combat->HitLongFrameInitialize(false);
    mainControll->combat->SlamAttack(false);
    stats.atkCounter = 0;
    stats.isAttacking = false;
    stats.isJumping = false;
    mainControll->move->flagJumpWall = false;
    mainControll->RestoreGravity();
}

void Character_TakeHit::DropAim() {
    mainControll->combat->TargetLost();
    // A trigger still waiting could start the attack after the hit.
    if (const Ref<Animator> animator = HurtAnimator()) animator->ResetTrigger("Attack");
}

void Character_TakeHit::TurnOffBodyColliders() {
    mainControll->SetIsMainColliderEnabled(false);
    mainControll->unitCollider->SetEnabled(false);
}

void Character_TakeHit::UnitBase_OnDie(Ref<Object> unit, Vec2 force) {
    // An exact marker in the force asks for a body that disappears at once, without a roll.
    const bool vanishes = force.x == kVanishingForceX;
    if (!isNotRollingInDeath && !vanishes) Start(RollInDeath(force));
    TurnOffBodyColliders();
    if (unitBase->characterAudio) unitBase->characterAudio->PlayRandomClip("Die");
    if (!isNotExplosionPhysics && !isNotRollingInDeath) OnDie.Raise(unit);
    if (vanishes) Owner()->SetActive(false);
    // The hero's body stays for the offer of a revive.
    if (!unitBase->IsPlayerHero()) CallAfter(kBodyLingers, [this] { RemoveBody(); });
}

Routine Character_TakeHit::RollInDeath(Vec2 force) {
    constexpr float kLeastSpin = 500;

    const Ref<Body> body = mainControll->rb;
    TossBody(*body, force);
    // Lets a physics step pass, so that the spin is worked out from the speed after the toss.
    co_await NextStep();
    body->SetFreezeRotation(false);
    const Vec2 velocity = body->Velocity();
    // The smaller number wins, so before the facing is applied the torque is negative and at least
    // 500 / mass strong. With mass 10, a velocity of (8, 10) gives -80, while (2, 5) gives -10 and
    // is replaced by -50.
    const float torque = std::min(-velocity.x * velocity.y, -kLeastSpin / body->Mass());
    body->AddTorque(torque * mainControll->stats->PlayerFacingToFloat());
}

// Clips that were cut short by death may still switch colliders on or change gravity.
void Character_TakeHit::SettleDeadBody() {
    TurnOffBodyColliders();
    if (!unitBase->isKnockdown) mainControll->RestoreGravity();
    // In the air the body keeps spinning; on the ground it is stopped and set upright.
    if (!mainControll->stats->onGround) return;
    mainControll->rb->SetAngularVelocity(0);
    if (Owner()->Angles() != Vec3()) Owner()->SetAngles({});
}

void Character_TakeHit::RemoveBody() {
    SpawnBlendedEffect(onDestroyedFx, destroyedFxBlendValue, Position());
    if (isShrinkingOnDead && mainControll->charVisual) {
        mainControll->charVisual->ShrinkNormalToZero(shrinkDuration);
        // Delayed by the same duration, so that the shrinking can be seen to its end.
        Destroy(Owner(), shrinkDuration);
    } else {
        Owner()->SetActive(false);
        Destroy(Owner(), kHiddenBodyLifetime);
    }
}

}  // namespace tt
