/*
 * Keeps a fighter's animator in step with the fighter. Events from movement, combat and hits set
 * triggers and flags as they occur, while OnFrame copies lasting state into parameters. A
 * knockdown is spread over frames: KnockedDown starts a routine that begins the roll,
 * AdvanceKnockdown waits for the landing and counts down the recovery, and WakeUp triggers the
 * clip whose event lets AnimationEvent finish the job. The private knockdown flags carry the stage
 * from one method to the next, and EndKnockdown clears them together.
 */
#include "characters/fighters/animation_take_event.h"

#include "characters/fighters/animation_event.h"
#include "characters/fighters/character_base.h"
#include "characters/fighters/character_combat.h"
#include "characters/fighters/character_main_controller.h"
#include "characters/fighters/character_movement.h"
#include "characters/fighters/ground_checker.h"
#include "characters/fighters/presentation/character_camera_broadcaster.h"
#include "characters/fighters/presentation/character_fx_self.h"
#include "characters/units/character_take_hit.h"
#include "characters/units/stats.h"
#include "characters/units/unit_base.h"
#include "characters/units/unit_fitness.h"
#include "data/definitions/character_data.h"
#include "engine/animation/animator.h"
#include "services/audio/character_audio.h"

namespace tt {
namespace {

constexpr float kRollTimeLimit = 8;  ///< Ends a roll that finds nothing to land on.
constexpr float kRollLandingShake = 5;
constexpr float kFaintestIntensity = 0.1f;

}  // namespace

TT_REGISTER(AnimationTakeEvent)

void AnimationTakeEvent::OnCreate() {
    mainControll = GetInParent<CharacterMainController>();
    anim = Get<Animator>();
    if (anim) {
        const auto find = [this](std::string_view name) { return anim->FindParameter(name); };
        // Looked up once, because OnFrame uses these parameters constantly; the ones set on events
        // go by name. Designated initialisers must keep the order in which Parameters declares its
        // members.
        _parameters = {.fit = find("Fit"),
                       .isHurt = find("IsHurt"),
                       .attackSpeed = find("AttackSpeed"),
                       .joyStickIndex = find("JoyStickIndex"),
                       .ySpeed = find("ySpeed"),
                       .onGround = find("OnGround"),
                       .onWall = find("OnWall"),
                       .isBlocking = find("IsBlocking"),
                       .isStunned = find("IsStunned"),
                       .xSpeed = find("xSpeed"),
                       .isMove = find("IsMove"),
                       .isFastTurning = find("IsFastTurning"),
                       .facingRight = find("FacingRight")};
    }
    _animationEvent = Get<AnimationEvent>();
    // The revive offer plays a copy of the visual that belongs to no fighter.
    SetEnabled(static_cast<bool>(mainControll));
    if (mainControll) characterFx = mainControll->GetInChildren<CharacterFxSelf>();
}

void AnimationTakeEvent::OnStart() {
    // The multiplier can only speed clips up: 1.2 is applied, whereas 0.8, or a 0 left in the
    // data, keeps the animator's own speed.
    if (const float speed = mainControll->Data().animatorMultiplier; speed > 1) anim->SetSpeed(speed);
    characterFx->StunDeActivate();

    mainControll->move->OnJumpCharge.Add(this, &AnimationTakeEvent::JumpAccepted);

    CharacterCombat& combat = *mainControll->combat;
    combat.OnStartAttack.Add(this, &AnimationTakeEvent::AttackStarted);
    combat.OnCombo.Add(this, &AnimationTakeEvent::ComboContinued);
    combat.OnAim.Add(this, [this](float angle) { anim->SetFloat("AimDirection", angle); });
    combat.OnTargetFound.Add(this, [this] { anim->SetBool("IsAiming", true); });
    combat.OnTargetLost.Add(this, [this] { anim->SetBool("IsAiming", false); });

    Character_TakeHit& takeHit = *mainControll->takeHit;
    takeHit.OnHit.Add(this, &AnimationTakeEvent::Staggered);
    takeHit.OnKnockdown.Add(this, &AnimationTakeEvent::KnockedDown);
    takeHit.OnDie.Add(this, [this] { anim->SetBool("IsDead", true); });
    takeHit.OnRevive.Add(this, &AnimationTakeEvent::Revived);
    // Copied once, so a later change of the duration in takeHit does not reach this component.
    knockdownRecoveryDuration = takeHit.KnockdownRecoveryDuration();
}

// Answers to events

void AnimationTakeEvent::JumpAccepted() {
    // The animator counts jumps from zero: a currentJumpCount of 1 is sent as 0, and 2 as 1. The
    // value is set before the trigger, so it is in place when the jump's transition is taken.
    anim->SetFloat("JumpCount", static_cast<float>(mainControll->move->currentJumpCount - 1));
    anim->SetTrigger("Jump");
}

void AnimationTakeEvent::AttackStarted() {
    Stats& stats = *mainControll->stats;
    // Lasts until "RESET ACTION" or "DisableFastTurning". Meanwhile "TurningStart" has no effect
    // on a fighter that is not flying.
    if (stats.canFastTurnOnCombat) stats.isFastTurning = true;
    stats.isAttacking = true;
    PlayAttackStep();
}

void AnimationTakeEvent::ComboContinued() {
    // PlayAttackStep shuts the combo again, so a second OnCombo in the same opening plays nothing.
    if (mainControll->combat->isOpenCombo) PlayAttackStep();
}

// Takes isAction back, which the "OpenCombo" event had released, and drops queued presses so that
// they do not come out after this step. "IsGroundCombat" is set before the trigger, so the attack
// starts with the right value.
void AnimationTakeEvent::PlayAttackStep() {
    mainControll->stats->isAction = true;
    mainControll->actionQueue.clear();
    mainControll->combat->isOpenCombo = false;
    anim->SetBool("IsGroundCombat", mainControll->combat->isGroundCombat);
    anim->SetTrigger("Attack");
}

void AnimationTakeEvent::Staggered(const Hit& hit) {
    if (mainControll->stats->isSniper) mainControll->combat->TargetLost();
    // The direction goes in before the "TakeHit" trigger, so the flinch starts with the values of
    // this hit.
    ShowHitDirection(hit);
    anim->ResetTrigger("Jump");  // One that was pressed during an attack must not come out after the flinch.
    anim->SetTrigger("TakeHit");
}

void AnimationTakeEvent::Revived() {
    // A fighter that died in a knockdown would otherwise finish it, and get up a second time.
    EndKnockdown();
    anim->SetBool("IsDead", false);
    anim->Rebind();
    anim->Update(0);
    // The order matters. "RESET ACTION" clears isAction, without which "RESET BASE" would return
    // early; "RESET BASE" clears isFullInvulnerable, so "KnockdownFinish", which starts the
    // protection after waking, has to be last.
    for (const char* reset : {"RESET ACTION", "RESET BASE", "KnockdownFinish"}) _animationEvent->Action(reset);
}

// Knockdown

void AnimationTakeEvent::KnockedDown(const Hit& hit) {
    // Further blows during a knockdown neither restart the roll nor reload the recovery timer.
    if (isReceivingKnockdown) return;
    _animationEvent->Action("RESET ACTION");
    // Tested before the flag is set. With no routine to carry the knockdown on, a flag set here
    // would stay up and shut out later knockdowns.
    if (!Owner()->IsActive()) return;
    isReceivingKnockdown = true;
    ShowHitDirection(hit);
    _roll = Start(StartRolling());
}

// Until the end of the frame only isReceivingKnockdown is set, so OnFrame does not advance the
// knockdown yet. The routine then serves as the roll's time limit, and LandRoll stops it when the
// fighter lands sooner.
Routine AnimationTakeEvent::StartRolling() {
    co_await EndOfFrame();
    isKnockedDown = isRolling = true;
    rollingReachLimit = false;
    // Loaded now, but counted down only after the roll has ended.
    knockdownRecoveryTimer = knockdownRecoveryDuration;
    mainControll->unitCollider->SetEnabled(false);
    anim->SetBool("IsKnockedDown", true);
    anim->SetBool("IsRolling", true);

    co_await Seconds(kRollTimeLimit);
    rollingReachLimit = true;
}

void AnimationTakeEvent::AdvanceKnockdown() {
    if (isRolling) {
        Body& body = *mainControll->rb;
        // The scale builds up on the body frame by frame. With a default of 1 and a multiplier of
        // 3, half a second of rolling takes it from 1 to 2.5, which is why LandRoll has to restore
        // gravity.
        const float growth = mainControll->defaultGravityScale * isRollingGravityMultiplier;
        body.SetGravityScale(body.GravityScale() + growth * Time::Delta());
        if (HasRollLanded()) LandRoll();
    }
    // Comes after the landing test, so the animator leaves the roll in the frame of the landing,
    // and the recovery begins to count in that same frame.
    anim->SetBool("IsRolling", isRolling);
    if (isRolling) return;
    knockdownRecoveryTimer -= Time::Delta();
    // WakeUp clears isKnockedDown, so this is not reached again until another knockdown.
    if (knockdownRecoveryTimer < 0) WakeUp();
}

bool AnimationTakeEvent::HasRollLanded() const {
    // A body at rest on the ground reports a trace of upward speed now and then.
    const bool isRising = mainControll->rb->Velocity().y > 1e-3f;
    const bool hasSupport = mainControll->groundCheck->standOn != StepOnSumthing::None;
    // The time limit replaces only the ground. A fighter that is still rising or still marked as
    // hit goes on rolling even after the limit.
    return !mainControll->unitBase->isHitted && !isRising && (hasSupport || rollingReachLimit);
}

void AnimationTakeEvent::LandRoll() {
    // Otherwise the time limit could run out while the fighter lies on the ground and set
    // rollingReachLimit again.
    _roll.Stop();
    isRolling = rollingReachLimit = false;
    mainControll->RestoreGravity();
    mainControll->rb->SetAngle(0);
    characterFx->GenerateKnockedDownVfx(Position());
    mainControll->cameraBroadcaster->LandedShake(kRollLandingShake);
    animationCharacterAudio->Play(knockedLandingAudioName);
}

// Ends the knockdown for this component only. The unit collider stays off and "IsKnockedDown"
// stays set until the wake-up clip sends "KnockdownFinish".
void AnimationTakeEvent::WakeUp() {
    mainControll->rb->SetAngle(0);
    mainControll->RestoreGravity();
    EndKnockdown();
    anim->SetTrigger("WakeUp");
}

void AnimationTakeEvent::EndKnockdown() {
    // A routine still waiting for the end of its first frame would set isKnockedDown again after
    // the flags below were cleared.
    _roll.Stop();
    isReceivingKnockdown = isKnockedDown = isRolling = rollingReachLimit = false;
}

// Parameters

void AnimationTakeEvent::OnFrame() {
    const CharacterMainController& fighter = *mainControll;
    const bool usesFit = fighter.unitFitness && fighter.unitFitness->IsUsingFitLevel();
    // A fighter that does not use fitness levels is shown at 1.
    anim->SetFloat(_parameters.fit, usesFit ? fighter.unitFitness->CurrentFitLevel() : 1);
    ShowStun();
    anim->SetBool(_parameters.isHurt, fighter.unitBase->isHitted);
    if (isKnockedDown) AdvanceKnockdown();
    // Skipped when another component writes the movement parameters, as both would set the same
    // ones, and for a simulated fighter.
    if (!isAnimationMoveSetFromOutsideVelocity && !fighter.isSimulated) ShowMovement();

    anim->SetFloat(_parameters.attackSpeed, fighter.charBase->CurrentAttackSpeed());
    anim->SetInt(_parameters.joyStickIndex, fighter.joyStickIndex);
    anim->SetFloat(_parameters.ySpeed, fighter.rb->Velocity().y);
    const bool onGround = fighter.CekStatusCanUse(SkillType::OnGround);
    anim->SetBool(_parameters.onGround, onGround);
    anim->SetBool(_parameters.onWall, fighter.CekStatusCanUse(SkillType::CanOnWall));
    anim->SetBool(_parameters.isBlocking, fighter.unitBase->isBlocking);
    jumpFlag = !onGround;
}

void AnimationTakeEvent::ShowStun() {
    const bool isStunned = mainControll->unitBase->isStatusStun;
    anim->SetBool(_parameters.isStunned, isStunned);
    if (isStunned) {
        // Repeated in each stunned frame, so a gravity scale that a move has changed does not hold
        // through the stun.
        mainControll->RestoreGravity();
        characterFx->StunActivate();
    } else {
        characterFx->StunDeActivate();
    }
}

void AnimationTakeEvent::ShowMovement() {
    const Stats& stats = *mainControll->stats;
    const bool canMove = mainControll->CekStatusCanUse(SkillType::Move);
    // A fighter that may not move is shown at 0, even if its body still has speed.
    anim->SetFloat(_parameters.xSpeed,
                   canMove ? mainControll->move->SpeedPercentage() * stats.PlayerFacingToFloat() : 0);
    anim->SetBool(_parameters.isMove, stats.isMove);
    // Without this setting the two parameters keep the values they had.
    if (stats.isTurnedByAnimation) {
        anim->SetBool(_parameters.isFastTurning, stats.isFastTurning);
        anim->SetBool(_parameters.facingRight, stats.isFacingRight);
    }
}

void AnimationTakeEvent::ShowHitDirection(const Hit& hit) {
    anim->SetFloat("xHit", hit.direction.x);
    anim->SetFloat("yHit", hit.direction.y);
}

void AnimationTakeEvent::SetAimDirection(bool isAiming, float direction) {
    anim->SetBool("IsAiming", isAiming);
    anim->SetFloat("AimDirection", direction);
}

// The result points against the facing. With a facing of 1, a source of 0.5 gives -0.5, and a
// source of 0 gives -0.1, so that even a hit without intensity keeps a direction.
float AnimationTakeEvent::CalculateIntensityFace(float intensSource) const {
    return (intensSource != 0 ? intensSource : kFaintestIntensity) * -mainControll->stats->PlayerFacingToFloat();
}

void AnimationTakeEvent::TakeHit_OnBuffReduceDamageStart() { characterFx->BuffReduceDamageActive(true); }
void AnimationTakeEvent::TakeHit_OnBuffReduceDamageFinish() { characterFx->BuffReduceDamageActive(false); }

void AnimationTakeEvent::Check(Problems& problems) const {
    problems.Require(!animationCharacterAudio || animationCharacterAudio->Has(knockedLandingAudioName),
                     "animationCharacterAudio has no sound '{}'", knockedLandingAudioName);
}

}  // namespace tt
