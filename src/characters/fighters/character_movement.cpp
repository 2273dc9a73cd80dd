/*
 * Moves a fighter along the ground and through the air by pushing its body towards a target speed
 * once per physics step. The step tracks landings, turns the stored input into a ramp from walking
 * to sprinting, derives the target speed from that ramp and adds force while the body is slower.
 * It then reports stops and sprints through events and clears the input. The ramp lives in
 * moveTimer and prevMoveSpeed, so AdvanceRamp has to run before TargetSpeedFor reads them.
 */
#include "characters/fighters/character_movement.h"

#include "characters/fighters/character_ground_collider.h"
#include "characters/fighters/character_main_controller.h"
#include "characters/fighters/ground_checker.h"
#include "characters/fighters/presentation/character_camera_broadcaster.h"
#include "characters/fighters/presentation/character_fx_self.h"
#include "characters/units/stats.h"
#include "characters/units/unit_base.h"
#include "data/definitions/character_data.h"
#include "engine/physics/physics.h"
#include "services/audio/character_audio.h"

// Walking and sprinting. The jumps and the facing have files of their own.

namespace tt {
namespace {

constexpr float kAirDragShare = 0.8f;
constexpr float kBlockingSpeedShare = 0.5f;
constexpr float kSlopeForceFactor = 2;

/// How far `elapsed` is through `duration`; a duration of 0 is over at once.
float Progress(float elapsed, float duration) { return duration > 0 ? Clamp01(elapsed / duration) : 1; }

}  // namespace

TT_REGISTER(CharacterMovement)

void CharacterMovement::OnCreate() {
    mainControl = Get<CharacterMainController>();
    characterGroundCollider = mainControl->groundCollider->Get<CharacterGroundCollider>();
}

void CharacterMovement::OnStart() {
    InitiateState();
    initialDrag = mainControl->rb->Drag();
}

void CharacterMovement::InitiateState() {
    Stats& stats = *mainControl->stats;
    stats.SetIsFacingRight(true);
    stats.canTurn = true;
    stats.isTurning = false;

    const CharacterData& data = mainControl->Data();
    moveSpeed = data.moveSpeed;
    // A sprint is never slower than a walk, so the second part of the ramp cannot aim below the
    // first.
    sprintSpeed = std::max(data.sprintSpeed, moveSpeed);
    flySpeed = data.flySpeed;
    moveForce = data.moveForce;
    minMoveSpeed = data.minSpeed;
    speedCap = data.speedCap;
    accelerationDuration = data.accelerationDuration;
    decelerationDuration = data.decelerationDuration;
    // The walking phase is part of the whole acceleration and cannot outlast it.
    accelDurationStartSprinting = Clamp(data.accelDurationStartSprinting, 0, accelerationDuration);
    jumpForce = data.jumpForce;
}

bool CharacterMovement::Can(SkillType what) const { return mainControl->CekStatusCanUse(what); }

float CharacterMovement::Boosted(float groundSpeed) const {
    const Stats& stats = *mainControl->stats;
    const float speed = stats.canFly && stats.isFlying ? flySpeed : groundSpeed;
    // The boost is a fraction of the speed: 5 with a boost of 0.2 gives 6. In flight flySpeed
    // replaces both ground speeds, so walking and sprinting become equal.
    return speed + speed * speedBoostPercentage;
}

float CharacterMovement::SpeedPercentage() const {
    const float walkingSpeed = UsedMoveSpeed();
    if (walkingSpeed == 0) return 0;
    // Rounded to hundredths, and small shares count as standing. With a walking speed of 5, a
    // target of 3.33 gives 0.67, while 0.4 gives 0.08 and so 0.
    const float share = Round(Clamp(targetSpeed / walkingSpeed, -speedCap, speedCap) * 100) / 100;
    return std::abs(share) > 0.1f ? share : 0;
}

void CharacterMovement::OnStep() {
    TrackLanding();
    MovementHandler(moveDirection);
    // Cleared after use, so an input counts for one step only.
    moveDirection = 0;
    speedPercentage = SpeedPercentage();
}

void CharacterMovement::TrackLanding() {
    const bool onGround = Can(SkillType::OnGround);
    const GroundChecker& feet = *mainControl->groundCheck;
    mainControl->rb->SetDrag(onGround ? initialDrag : initialDrag * kAirDragShare);

    if (!onGround) isAlreadyLanded = false;
    // Only StepOnSumthing::Ground completes a landing. While the feet rest on something else, the
    // air timer keeps running.
    if (!isAlreadyLanded && onGround && feet.standOn == StepOnSumthing::Ground) {
        if (onAirTimer >= minOnAirDuration) {
            characterVfx->GenerateJumpLandVfx(feet.shadow->Position());
            mainControl->cameraBroadcaster->LandedShake(1);
            characterAudio->Play(jumpedLangdingAudioName);
        }
        // Set after a short hop too, which gives no shake, effect or sound. The timer is zeroed
        // only below, after its value has been compared.
        isAlreadyLanded = true;
    }
    onAirTimer = isAlreadyLanded ? 0 : onAirTimer + Time::kStep;
}

void CharacterMovement::MovementHandler(float input) {
    MovementFaceDirectionHandler(input);
    // While moving is not permitted, the ramp and the target speed keep their last values; the
    // stop and sprint report still runs.
    if (Can(SkillType::Move)) {
        const float heading = glm::sign(input);
        if (heading != 0) direction = static_cast<int>(heading);
        AdvanceRamp(heading);
        targetSpeed = TargetSpeedFor(heading);
        PushTowardsTargetSpeed();
    }
    ReportStopAndSprint();
}

void CharacterMovement::AdvanceRamp(float input) {
    // A changed input starts a new ramp from the body's real speed. The timer is scaled rather
    // than zeroed, so part of the progress carries over.
    if (input != prevMoveDirection) {
        prevMoveDirection = input;
        moveTimer *= turningSpeedMultiplier;
        prevMoveSpeed = Clamp(mainControl->rb->Velocity().x, -UsedMoveSpeed(), UsedMoveSpeed());
    }
    if (mainControl->stats->isTurning) {
        prevMoveSpeed *= turningSpeedMultiplier;
    } else {
        moveTimer += Time::kStep;
    }
    const bool isAccelerating = input != 0;
    moveTimer = std::min(moveTimer, isAccelerating ? accelerationDuration : decelerationDuration);

    accelerationStatus = isAccelerating ? kAccelerating : kDecelerating;
    inputDirection = input;
    const bool isWalking = isAccelerating && moveTimer <= accelDurationStartSprinting;
    currentAccelerationRate = isWalking ? UsedMoveSpeed() : UsedSprintSpeed();
}

float CharacterMovement::RampSpeed(float input) const {
    // With prevMoveSpeed 4 and decelerationDuration 0.5, a timer of 0.25 leaves a speed of 2, and
    // 0.5 leaves 0.
    if (input == 0) return prevMoveSpeed * (1 - Progress(moveTimer, decelerationDuration));

    const float walkTime = accelDurationStartSprinting;
    if (moveTimer <= walkTime) {
        return Lerp(minMoveSpeed + prevMoveSpeed, UsedMoveSpeed(), Progress(moveTimer, walkTime));
    }
    // Not the share of the time that is left: every fighter's sprint is tuned against this curve.
    const float sprint = moveTimer - walkTime / accelerationDuration - walkTime;
    // With walkTime 0.5 and accelerationDuration 2, a timer of 1.25 gives 1.25 - 0.25 - 0.5 = 0.5,
    // half way between the two speeds.
    return Lerp(UsedMoveSpeed() + prevMoveSpeed, UsedSprintSpeed(), sprint);
}

float CharacterMovement::TargetSpeedFor(float input) const {
    if (mainControl->isSimulated) return 0;

    // A block slows the fighter twice, before and after the cap.
    const float blockShare = mainControl->unitBase->isBlocking ? kBlockingSpeedShare : 1;
    // For a blocking fighter with a ramp speed of 10 and a sprint speed of 4, 10 is halved to 5,
    // capped to 4 and halved to 2.
    float speed = std::min(std::abs(RampSpeed(input)) * blockShare, UsedSprintSpeed()) * blockShare;
    if (Sign(input) != mainControl->stats->PlayerFacingToFloat()) speed *= moveBackwardSpeedMultiplicator;
    // Without input the sign comes from the velocity, so a slowing fighter keeps its heading.
    return speed * (input != 0 ? input : glm::sign(mainControl->rb->Velocity().x));
}

void CharacterMovement::PushTowardsTargetSpeed() {
    Body& body = *mainControl->rb;
    // Force is added only to a body slower than the target; slowing down is left to drag and
    // contacts. Sizes are compared, not directions: at 5 with a target of -4, no push comes until
    // the speed falls below 4.
    if (std::abs(body.Velocity().x) >= std::abs(targetSpeed)) return;
    shouldMove = true;

    const GroundChecker& feet = *mainControl->groundCheck;
    // Scaled by mass, so that light and heavy fighters accelerate alike on the ground.
    const float push = moveForce * body.Mass() * Sign(targetSpeed);
    if (!Can(SkillType::OnGround)) {
        // Steering a jump is not scaled by mass, so the heavy keep their course.
        const float steer = (moveForce + body.Drag()) * Sign(targetSpeed);
        body.AddForce({mainControl->stats->isFlying ? push : steer, 0});
    } else if (!isMovingHorizontal) {
        body.AddForce({body.Velocity().x, isMovingUp ? UsedMoveSpeed() : -UsedMoveSpeed()});
        RBVelocityLimitY();
    } else if (feet.isSlop) {
        const Vec2 level{1, 0};
        // Reflecting the level direction tilts the push by twice the slope's angle: a rise of 15
        // degrees gives a push at 30 degrees, about (0.87, 0.5).
        const Vec2 along = feet.detectedSlopHit ? glm::reflect(level, feet.detectedSlopHit.normal) : level;
        body.AddForce(along * push * kSlopeForceFactor);
    } else {
        body.AddForce({push, 0});
    }
}

void CharacterMovement::ReportStopAndSprint() {
    Stats& stats = *mainControl->stats;
    if (std::abs(mainControl->rb->Velocity().x) < minMoveSpeed) shouldMove = false;
    // stats.isMove still holds the last step's answer here, so the event is raised once per stop.
    // Assigning it first would silence the event.
    if (!shouldMove && stats.isMove) OnStopping.Raise();
    stats.isMove = shouldMove;

    // A sprint is reported when the target, not the body, reaches walking speed. Because of the
    // rounding, 4.98 of 5 already counts.
    const bool isSprinting = shouldMove && std::abs(SpeedPercentage()) >= 1;
    if (isSprinting && !shouldSprint) OnSprinting.Raise();
    shouldSprint = isSprinting;
}

void CharacterMovement::OnDeffend(bool index) {
    UnitBase& unit = *mainControl->unitBase;
    const bool mayBlock = Can(SkillType::HoldBlock);
    // What was pressed during the block is dropped with it, but for the ultimate, which waits for the block's end.
    const bool letsGo = mayBlock && unit.isBlocking && !index;
    if (letsGo && mainControl->actionQueue != QueuedAction::kSkillU) mainControl->actionQueue.clear();
    unit.SetIsBlocking(mayBlock && index);
}

void CharacterMovement::Dash(float forcePercentage) {
    Body& body = *mainControl->rb;
    float force = moveForce * mainControl->stats->PlayerFacingToFloat();
    // In the air the change of speed shrinks with weight. With mass 3 and no angular drag the
    // divisor is 4, so the dash adds a quarter of the speed that it gives on the ground.
    if (!Can(SkillType::OnGround)) force /= body.Mass() + body.AngularDrag() + 1;
    body.AddImpulse({force * body.Mass() * forcePercentage, 0});
}

void CharacterMovement::ScaleVelocity(float velocityScale_x, float velocityScale_y) {
    mainControl->rb->SetVelocity(mainControl->rb->Velocity() * Vec2(velocityScale_x, velocityScale_y));
}

void CharacterMovement::Check(Problems& problems) const {
    problems.Require(!characterAudio || characterAudio->Has(jumpedLangdingAudioName),
                     "characterAudio has no sound '{}'", jumpedLangdingAudioName);
}

}  // namespace tt
