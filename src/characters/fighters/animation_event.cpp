/*
 * Turns the named events that animation clips send into changes on a fighter: combo hits,
 * long-frame windows, jumps, turns and resets. Action looks the name up in one static table, and
 * the entry found either sets state on the fighter's parts at once or calls a private method here.
 * The "Hit" event moves stats.atkCounter on and ResetAction puts it back to zero, so the combat
 * code that reads the counter as its step depends on the clips sending their events in order. The
 * shakes are separate entry points that go straight to the camera broadcaster.
 */
#include "characters/fighters/animation_event.h"

#include "characters/fighters/character_combat.h"
#include "characters/fighters/character_main_controller.h"
#include "characters/fighters/character_movement.h"
#include "characters/fighters/ground_checker.h"
#include "characters/fighters/presentation/animation_action_event.h"
#include "characters/fighters/presentation/character_camera_broadcaster.h"
#include "characters/fighters/presentation/character_fx_self.h"
#include "characters/units/stats.h"
#include "characters/units/unit_base.h"
#include "data/definitions/character_data.h"
#include "engine/animation/animator.h"
#include "match/camera/shake_data.h"

#include <unordered_map>

namespace tt {
namespace {

// Seconds for which isFullInvulnerable stays set after a knockdown ends.
constexpr float kWakeUpProtection = 0.5f;
// Seconds for which HoldAimDown keeps clearing "IsAiming".
constexpr float kAimDownTime = 1;

}  // namespace

TT_REGISTER(AnimationEvent)

void AnimationEvent::OnCreate() {
    anim = Get<Animator>();
    // May find no fighter. The private handlers use the result untested, because they are reached
    // through Action, which has tested it by then.
    mainControll = GetInParent<CharacterMainController>();
}

// The table is built on the first call and kept. Its keys are views of string literals, which live
// as long as the program, so they cannot dangle. The lambdas capture nothing and so convert to
// plain function pointers, and being written inside a member function they may call private
// methods. Check asks the same table, so an entry added here is known to content-check too.
AnimationEvent::Handler AnimationEvent::HandlerOf(std::string_view actionName) {
    using Self = AnimationEvent&;
    using Hub = CharacterMainController&;
    // clang-format off
    static const std::unordered_map<std::string_view, Handler> handlers = {
        {"Hit",                   [](Self self, Hub) { self.StrikeComboStep(); }},
        {"OpenCombo",             [](Self, Hub hub) { hub.stats->isAction = false; hub.combat->OpenCombo(true); }},
        {"ResetCombo",            [](Self, Hub hub) { Log::Error("RESET COMBO EMPTY| {}", hub.Owner()->Name()); }},
        {"LaunchBullet",          [](Self, Hub hub) { hub.combat->LaunchBullet(false); }},
        {"LaunchBulletKnockHit",  [](Self, Hub hub) { hub.combat->LaunchBullet(true); }},
        {"Target Lost",           [](Self self, Hub) { self.Start(self.HoldAimDown()); }},

        {"ForceForward",          [](Self, Hub hub) { hub.combat->Lerp(); }},
        {"DashForward",           [](Self, Hub hub) { hub.move->Dash(hub.Data().combatDashMultiplier); }},
        {"DashBackward",          [](Self, Hub hub) { hub.move->Dash(-hub.Data().combatDashMultiplier); }},
        {"ForceDown",             [](Self, Hub hub) { hub.combat->ForceDown(); }},
        {"Brake",                 [](Self, Hub hub) { hub.move->ScaleVelocity(0, 1); }},
        {"Step",                  [](Self, Hub hub) { hub.cameraBroadcaster->StepShake(hub.move->SpeedPercentage()); }},

        {"HitStart",              [](Self self, Hub) { self.OpenLongFrame(false); }},
        {"HitStartKnockDown",     [](Self self, Hub) { self.OpenLongFrame(true); }},
        {"HitFinish",             [](Self self, Hub) { self.CloseLongFrame(); }},
        {"HitLongKnockdown",      [](Self, Hub hub) { hub.combat->isKnockHitLongFrame = true; }},
        {"HitLongKnockdownFalse", [](Self, Hub hub) { hub.combat->isKnockHitLongFrame = false; }},
        {"HitLongResetEnemies",   [](Self, Hub hub) { hub.combat->enemiesHit.clear(); }},
        {"SlamStart",             [](Self, Hub hub) { hub.RestoreGravity(); hub.combat->SlamAttack(true); }},
        {"SlamEnd",               [](Self, Hub hub) { hub.combat->SlamAttack(false); }},

        {"Jump",                  [](Self self, Hub) { self.PushOffGround(); }},
        {"PreJumpWall",           [](Self, Hub hub) { hub.rb->SetGravityScale(0); hub.isJumpWall = true; }},
        {"JumpWall",              [](Self self, Hub) { self.PushOffWall(); }},
        {"StickOnWall",           [](Self, Hub hub) { hub.stats->isStickOnWall = true; }},
        {"JumpDone",              [](Self self, Hub) { self.FinishJump(); }},
        {"ActiveFly",             [](Self, Hub hub) { hub.ActivedFly(); }},
        {"DeactiveFly",           [](Self, Hub hub) { hub.DeactiveFly(); }},

        {"TurningStart",          [](Self self, Hub) { self.StartTurning(); }},
        {"TurningEnd",            [](Self, Hub hub) { hub.stats->isTurning = false; }},
        {"EnableTurning",         [](Self, Hub hub) { hub.stats->canTurn = true; }},
        {"DisableTurning",        [](Self, Hub hub) { hub.stats->canTurn = hub.stats->isTurning = false; }},
        {"EnableFastTurning",     [](Self, Hub hub) { hub.stats->isFastTurning = true; }},
        {"DisableFastTurning",    [](Self, Hub hub) { hub.stats->isFastTurning = false; }},

        {"KnockdownFinish",       [](Self self, Hub) { self.FinishKnockdown(); }},
        {"RESET BASE",            [](Self self, Hub) { self.ResetBase(); }},
        {"RESET ACTION",          [](Self self, Hub) { self.ResetAction(); }},
    };
    // clang-format on
    const auto found = handlers.find(actionName);
    return found == handlers.end() ? nullptr : found->second;
}

// Code calls this as well as clips: AnimationTakeEvent sends "RESET ACTION" when a knockdown
// begins, and three resets on a revival, so those paths run the same clean-up as a clip that
// reaches its end.
void AnimationEvent::Action(std::string_view actionName) {
    // The revive offer plays a copy of the visual that belongs to no fighter.
    if (!mainControll) return;
    // A name outside the vocabulary does nothing, silently, since the clip's other receivers may take it; content-check
    // reports one that no receiver takes.
    if (const Handler handler = HandlerOf(actionName)) handler(*this, *mainControll);
}

void AnimationEvent::EventTest(std::string_view text) {
    Log::Debug("{} EventTest: {}", mainControll->Owner()->Name(), text);
}

void AnimationEvent::ShakeXL() { Shake(ShakeDataType::XL); }
void AnimationEvent::ShakeL() { Shake(ShakeDataType::L); }
void AnimationEvent::ShakeM() { Shake(ShakeDataType::M); }
void AnimationEvent::ShakeS() { Shake(ShakeDataType::S); }

// Tests for a fighter itself, since the shake events do not pass through Action.
void AnimationEvent::Shake(ShakeDataType type) {
    if (mainControll) mainControll->cameraBroadcaster->BaseShake(type);
}

void AnimationEvent::CodedShake(const std::string& shakeCode) {
    if (mainControll) mainControll->cameraBroadcaster->CodedShake(shakeCode);
}

// Attacks

void AnimationEvent::StrikeComboStep() {
    Stats& stats = *mainControll->stats;
    // The last step is marked as the knocking one. With three forces in the list, counters 0 and 1
    // pass false and 2 passes true. std::ssize gives a signed count, so the subtraction below
    // cannot wrap round to a huge number when the list is empty.
    const auto steps = std::ssize(mainControll->combat->isGroundCombat ? stats.forceGround : stats.forceAir);
    // HitAttack reads atkCounter as the index of the step being struck, so the counter may only go
    // up afterwards. It goes up on a miss too.
    mainControll->combat->HitAttack(stats.atkCounter >= steps - 1);
    ++stats.atkCounter;
}

// Sets the knock flag either way, so a window opened by "HitStart" does not inherit it from an
// earlier one. HitLongFrame reads the flag in each frame, which lets "HitLongKnockdown" change a
// window that is already open.
void AnimationEvent::OpenLongFrame(bool knocksDown) {
    mainControll->combat->isKnockHitLongFrame = knocksDown;
    mainControll->combat->HitLongFrameInitialize(true);
}

void AnimationEvent::CloseLongFrame() {
    mainControll->combat->HitLongFrameInitialize(false);
    // Switches the unit collider back on even when the clip sent "SlamStart" and no "SlamEnd".
    mainControll->combat->SlamAttack(false);
}

// Writes at the end of each frame for a second, so it overrides an "IsAiming" that was set to true
// earlier in the same frame, as the answer to OnTargetFound does. With frames of a quarter second
// it writes four times.
Routine AnimationEvent::HoldAimDown() {
    for (float left = kAimDownTime; left > 0; left -= Time::Delta()) {
        co_await EndOfFrame();
        anim->SetBool("IsAiming", false);
    }
}

// Jumps and turns

void AnimationEvent::PushOffGround() {
    mainControll->move->JumpAnimCharge(mainControll->stats->PlayerFacingToFloat());
    RaiseJumpDust();
}

// Undoes "PreJumpWall", which set the gravity scale to 0 and raised isJumpWall. Without the
// restore the fighter would leave the wall weightless. The push takes its side from the local x
// scale, where the jump off the ground uses the facing value.
void AnimationEvent::PushOffWall() {
    mainControll->isJumpWall = false;
    mainControll->RestoreGravity();
    RaiseJumpDust();
    mainControll->move->JumpAnimChargeWall(mainControll->Owner()->LocalScale().x);
}

void AnimationEvent::RaiseJumpDust() {
    // Only the dust is held back here; the callers carry out the jump itself regardless.
    if (mainControll->unitBase->isKnockdown || mainControll->isSimulated) return;
    characterFxSelf->GenerateJumpLandVfx(mainControll->groundCheck->shadow->Position());
}

void AnimationEvent::FinishJump() {
    // Drops a press still waiting in the trigger, which could otherwise start another jump after
    // this one.
    anim->ResetTrigger("Jump");
    mainControll->stats->isJumping = false;
    mainControll->move->flagJumpWall = false;
}

void AnimationEvent::StartTurning() {
    Stats& stats = *mainControll->stats;
    // During a fast turn the event is ignored, except for a fighter that can fly and is flying,
    // which enters the turning state in either case.
    if (!stats.isFastTurning || (stats.canFly && stats.isFlying)) stats.isTurning = true;
}

// Resets

void AnimationEvent::FinishKnockdown() {
    // Reverses what StartRolling did to the unit collider and to "IsKnockedDown", and clears the
    // hit and knockdown flags. The wake-up clip has to send "KnockdownFinish" for a fighter to get
    // here after an ordinary knockdown.
    mainControll->unitBase->isHitted = mainControll->unitBase->isKnockdown = false;
    anim->SetBool("IsHurt", false);
    anim->SetBool("IsKnockedDown", false);
    mainControll->unitCollider->SetEnabled(true);
    mainControll->SetIsMainColliderEnabled(true);
    Start(ProtectAfterWakingUp());
}

// ResetBase clears the same flag, so a "RESET BASE" that gets through within the half second ends
// the protection early.
Routine AnimationEvent::ProtectAfterWakingUp() {
    mainControll->unitBase->isFullInvulnerable = true;
    co_await Seconds(kWakeUpProtection);
    mainControll->unitBase->isFullInvulnerable = false;
}

void AnimationEvent::ResetBase() {
    // A move in progress keeps its gravity and its invulnerability. In a clip whose isAction is
    // still set, "RESET ACTION" must therefore come before "RESET BASE" for the latter to have an
    // effect.
    if (mainControll->stats->isAction) return;
    mainControll->RestoreGravity();
    mainControll->unitBase->SetIsSemiInvulnerable(false);
    mainControll->unitBase->isFullInvulnerable = false;
}

void AnimationEvent::ResetAction() {
    Stats& stats = *mainControll->stats;
    stats.isFastTurning = false;
    // Runs while the action flags below still hold, so the state of the ending move is there to be
    // read.
    if (animationActionEvent && animationActionEvent->IsEnabled()) animationActionEvent->ExecuteActionReset();
    // Must come before the flags are cleared, or the condition could not hold. When none of them
    // is set, the gravity scale is left as it is.
    if (stats.isAction || stats.isAttacking || stats.isUsingSkill || stats.isUltimate) mainControll->RestoreGravity();

    // A press of the ultimate made during the move waits for its end.
    if (mainControll->actionQueue != QueuedAction::kSkillU) mainControll->actionQueue.clear();
    stats.isAction = stats.isAttacking = stats.isUltimate = stats.isTurning = false;
    stats.SetIsUsingSkill(false);
    stats.atkCounter = 0;
    stats.canTurn = true;

    CharacterCombat& combat = *mainControll->combat;
    combat.isOpenCombo = false;
    combat.enemyTargets.clear();
    combat.SetLockedTarget({});
    combat.TargetLost();

    // A knockdown sends "RESET ACTION" as it begins. The main collider is then left alone, and
    // FinishKnockdown enables it once the fighter is up.
    if (!mainControll->unitBase->isKnockdown) mainControll->SetIsMainColliderEnabled(true);
    // Raised last, so listeners find the flags, the step and the targets already reset.
    ActionReset.Raise();
}

}  // namespace tt
