/*
 * Applies the vertical side of movement as forces, impulses and speed limits on the fighter's
 * body. A plain jump goes to the ground jump, the flyer's hop or a sideways nudge, depending on
 * footing and canFly; a charged jump only raises an event, and the push comes later from the jump
 * clip. Flags shared by these paths stop repeats: flagJump and flagFallThroughPlatform expire by
 * timer, while flagFlying lasts until ForceDown clears it.
 */
#include "characters/fighters/character_ground_collider.h"
#include "characters/fighters/character_main_controller.h"
#include "characters/fighters/character_movement.h"
#include "characters/fighters/ground_checker.h"
#include "characters/units/stats.h"
#include "characters/units/unit_base.h"
#include "data/definitions/character_data.h"
#include "engine/physics/physics.h"

namespace tt {
namespace {

constexpr float kSidewaysJumpShare = 1.0f / 7;  ///< Of the walking speed.
constexpr float kAirNudgeShare = 0.3f;          ///< Likewise.
constexpr float kLevelSpeed = 0.1f;             ///< Slower than this, a body is neither rising nor falling.
constexpr float kJumpLockout = 0.1f;
constexpr float kDropLockout = 0.5f;
constexpr float kFastFallForce = 200;
constexpr float kTakeOffForce = 15;
constexpr float kHopImpulse = 30;
constexpr float kHopGravityShare = 0.5f;
constexpr Vec2 kRobotThrust{5, 30};
constexpr float kRobotDiveForce = 100;

}  // namespace

void CharacterMovement::Jump(float input, bool canFly) {
    // A jump ends the drop lockout early, even when the jump itself is then refused.
    flagFallThroughPlatform = false;
    if (!Can(SkillType::Jump)) return;

    if (Can(SkillType::OnGround) && !isCannotJump) {
        JumpFromGround(input);
    } else if (canFly) {
        FlyerJump();
    } else {
        mainControl->rb->AddForce({input * kAirNudgeShare * UsedMoveSpeed(), 0});
    }
}

void CharacterMovement::JumpFromGround(float input) {
    Body& body = *mainControl->rb;
    const GroundChecker& feet = *mainControl->groundCheck;
    // On a slope or on another unit a standing body may still move up or down, so these count as
    // footing at any vertical speed. Elsewhere the speed must be below 0.1, which rules out a body
    // that is already rising or falling.
    const bool hasFooting =
        feet.isSlop || feet.standOn == StepOnSumthing::Unit || std::abs(body.Velocity().y) < kLevelSpeed;
    if (!hasFooting || flagJump) return;

    // The ground may still be sensed just after take-off, so the flag blocks a second push for 0.1
    // seconds.
    flagJump = true;
    CallAfter(kJumpLockout, [this] { ResetFlagJump(); });
    // Clearing the vertical speed first gives each jump the same height of push, whatever the body
    // was doing.
    body.SetVelocityY(0);
    // Scaling by mass makes jumpForce a change of speed, equal for light and heavy fighters.
    // Sideways, a walking speed of 7 with full input gives an impulse of 1.
    body.AddImpulse({UsedMoveSpeed() * input * kSidewaysJumpShare, jumpForce * body.Mass()});
    RBVelocityLimitY();
    MovementFaceDirectionHandler(input);
}

void CharacterMovement::FlyerJump() {
    Body& body = *mainControl->rb;
    // A fighter barred from jumping gets a small extra lift off the ground before the steady
    // thrust of Flying takes over.
    if (isCannotJump && Can(SkillType::OnGround)) body.AddForce({0, kTakeOffForce});

    if (isCannotJump || flagFlying) {
        Flying(0);
    } else if (body.Velocity().y < 0) {
        // The hop is granted once, and only while falling; later calls go to Flying instead.
        // Halved gravity then stretches the hop until RestoreGravity or another write changes the
        // scale.
        flagFlying = true;
        body.SetVelocityY(0);
        body.AddImpulse({0, kHopImpulse});
        body.SetGravityScale(mainControl->defaultGravityScale * kHopGravityShare);
        RBVelocityLimitY();
    }
}

// Wall jumps are limited by flagJumpWall alone. Other jumps need ground under the fighter unless
// maxJumpCount is above 1, in which case they may also start in the air.
void CharacterMovement::JumpCharge(float /*input*/, bool onWall) {
    if (onWall) {
        if (flagJumpWall) return;
        flagJumpWall = true;
    } else if (maxJumpCount <= 1 && !Can(SkillType::OnGround)) {
        return;
    }
    OnJumpCharge.Raise();
}

// Asked again at the moment of the push, because the fighter can be stunned, knocked down or
// killed after the clip has started.
bool CharacterMovement::CanPushOff() const {
    const UnitBase& unit = *mainControl->unitBase;
    return unit.isAlive && !unit.isStatusStun && !unit.isKnockdown && !mainControl->stats->isUsingSkill;
}

void CharacterMovement::JumpAnimCharge(float facing) {
    if (!CanPushOff()) return;
    Body& body = *mainControl->rb;
    body.AddImpulse({body.Velocity().x, jumpForce * body.Mass()});
    MovementFaceDirectionHandler(facing);
}

void CharacterMovement::JumpAnimChargeWall(float facing) {
    if (!CanPushOff()) return;
    Body& body = *mainControl->rb;
    body.SetVelocityY(0);
    // The sign is reversed, so the impulse leads away from the side given by facing: with facing 1
    // the fighter is pushed left.
    body.AddImpulse({UsedMoveSpeed() * -facing * kSidewaysJumpShare, jumpForce * body.Mass()});
    RBVelocityLimitY();
    MovementFaceDirectionHandler(facing);
}

void CharacterMovement::Flying(float /*input*/) {
    mainControl->rb->AddForce({mainControl->rb->Velocity().x, mainControl->Data().yVelocity});
    mainControl->stats->isFlying = true;
}

// Negative, so it points down: a jumpForce of 10 and a mass of 2 give -2. LimitForceDown uses the
// same number as a speed.
float CharacterMovement::GetDownForce() const { return jumpForce * mainControl->rb->Mass() / -10; }

void CharacterMovement::FlyingDown() {
    if (!Can(SkillType::OnGround) && Can(SkillType::Move)) mainControl->rb->AddForce({0, GetDownForce()});
}

void CharacterMovement::FlyingRobot(float input) {
    if (!Can(SkillType::FlyRobot)) return;
    mainControl->rb->AddForce(kRobotThrust * Vec2(input, 1));
    LimitFlyingRobot();
    mainControl->stats->isFlying = true;
}

void CharacterMovement::FlyingDownFlyingRobot() {
    if (!Can(SkillType::OnGround) && Can(SkillType::Move)) mainControl->rb->AddForce({0, -kRobotDiveForce});
    LimitFlyingRobot();
}

void CharacterMovement::ForceDown() {
    flagFlying = false;
    // The flag keeps a held input from starting the drop again until EndFallThrough or a jump
    // clears it.
    if (Can(SkillType::FallThroughPlatform) && !flagFallThroughPlatform) {
        mainControl->rb->AddForce({0, GetDownForce()});
        RBVelocityLimitY();
        flagFallThroughPlatform = true;
        characterGroundCollider->StartFallThroughPlatform();
        Start(EndFallThrough());
    }
    if (!Can(SkillType::OnGround) && Can(SkillType::Move)) mainControl->rb->AddForce({0, -kFastFallForce});
    LimitForceDown();
}

Routine CharacterMovement::EndFallThrough() {
    co_await Seconds(kDropLockout);
    flagFallThroughPlatform = false;
}

void CharacterMovement::RBVelocityLimitY() {
    // Without isMove the vertical speed stays unlimited. Otherwise a walking speed of 8 holds it
    // between -4 and 4.
    if (!mainControl->stats->isMove) return;
    const float limit = UsedMoveSpeed() / 2;
    mainControl->rb->SetVelocityY(Clamp(mainControl->rb->Velocity().y, -limit, limit));
}

void CharacterMovement::LimitForceDown() {
    // Both numbers are negative, so the larger one is the slower fall; upward speed passes
    // unchanged.
    mainControl->rb->SetVelocityY(std::max(mainControl->rb->Velocity().y, GetDownForce()));
}

void CharacterMovement::LimitFlyingRobot() {
    const float limit = UsedMoveSpeed();
    const Vec2 velocity = mainControl->rb->Velocity();
    mainControl->rb->SetVelocity({Clamp(velocity.x, -limit, limit), Clamp(velocity.y, -limit, limit)});
}

}  // namespace tt
