#pragma once

#include "characters/fighters/skill_type.h"
#include "engine/core.h"

#include <string>
#include <string_view>

namespace tt {

class Character_Audio;
class CharacterFxSelf;
class CharacterGroundCollider;
class CharacterMainController;

using MoveEvent = Event<>;

/// Moves a fighter's body: walking and sprinting, jumps, flight, drops and dashes. It also turns the fighter.
class CharacterMovement : public Component {
public:
    /// Takes this step's input before the computer's controller writes the next.
    static constexpr int kOrder = -10;
    static constexpr std::string_view kAccelerating = "Accelerating";

    void Check(Problems& problems) const override;
    static constexpr std::string_view kDecelerating = "Decelerating";

    Ref<CharacterMainController> mainControl;

    bool isFaceDirectionHandled = false;  ///< The input turns the fighter; false while lock-on does.
    bool isQuickSnapDirection = false;
    bool isCannotJump = false;
    bool isMovingHorizontal = true;  ///< False drives the fighter up or down instead.
    bool isMovingUp = false;

    // From the fighter's data. Speeds are units a second, durations seconds.
    float moveSpeed = 0;
    float sprintSpeed = 0;
    float flySpeed = 0;
    float minMoveSpeed = 0.1f;
    float moveForce = 0;
    float speedCap = 1;
    float jumpForce = 0;
    float accelerationDuration = 0;
    float accelDurationStartSprinting = 0;
    float decelerationDuration = 0;

    float moveDirection = 0;  ///< The input for the next step, which uses it up.
    float targetSpeed = 0;
    // The ramp as the last step left it, for a look while debugging.
    std::string_view accelerationStatus = kDecelerating;
    float inputDirection = 0;           ///< The input made -1, 0 or 1.
    float currentAccelerationRate = 0;  ///< The speed that this part of the ramp leads to.
    float speedPercentage = 0;
    float speedBoostPercentage = 0;  ///< 0.2 is 20 % faster.
    int direction = 1;               ///< The sign of the last input.
    int maxJumpCount = 1;
    int currentJumpCount = 0;

    bool flagFlyingMove = false;
    bool flagJump = false;
    bool flagJumpWall = false;
    bool flagFlying = false;  ///< A flyer has used its one hop.
    bool flagFallThroughPlatform = false;

    MoveEvent OnJumpCharge;
    MoveEvent OnSprinting;
    MoveEvent OnStopping;

    bool IsFaceDirectionHandled() const { return isFaceDirectionHandled; }
    void SetIsFaceDirectionHandled(bool handled) { isFaceDirectionHandled = handled; }
    float SpeedBoostPercentage() const { return speedBoostPercentage; }
    void SetSpeedBoostPercentage(float boost) { speedBoostPercentage = boost; }
    int Direction() const { return direction; }

    float UsedMoveSpeed() const { return Boosted(moveSpeed); }
    float UsedSprintSpeed() const { return Boosted(sprintSpeed); }
    /// The signed target speed, where 1 is walking speed.
    float SpeedPercentage() const;
    float GetDownForce() const;

    void InitiateState();
    void Move(float input) { moveDirection = input; }
    void OnDeffend(bool index);
    void Dash(float forcePercentage);
    void ScaleVelocity(float velocityScale_x, float velocityScale_y);

    // Jumps and flight

    /// The plain jump, which pushes off at once.
    void Jump(float input, bool canFly);
    /// Starts the jump clip, whose events call the next two.
    void JumpCharge(float input, bool onWall);
    void JumpAnimCharge(float facing);
    void JumpAnimChargeWall(float facing);
    void ResetFlagJump() { flagJump = false; }
    void Flying(float input);
    void FlyingDown();
    void FlyingRobot(float input);
    void FlyingDownFlyingRobot();
    /// Drops through a platform, or hurries a fall.
    void ForceDown();

    void RBVelocityLimitY();
    void LimitForceDown();
    void LimitFlyingRobot();

    // Facing. A direction of 0 changes nothing.

    void SetFaceDirection(float towards);
    void SetScaleXDirection(float towards);
    void MovementFaceDirectionHandler(float towards);
    void FacingDirection(float towards);
    void ForceFacingEnemy(float towards) { MovementFaceDirectionHandler(towards); }
    /// For lock-on: has no effect while the input does the turning.
    void ForceFaceDirection(float towards);
    void SpawnFaceDirection(float towards);
    void QuickSnapFaceDirection(float towards);

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnStep() override;

private:
    bool Can(SkillType what) const;
    float Boosted(float groundSpeed) const;

    void TrackLanding();
    void MovementHandler(float input);
    void AdvanceRamp(float input);
    float RampSpeed(float input) const;
    float TargetSpeedFor(float input) const;
    void PushTowardsTargetSpeed();
    void ReportStopAndSprint();

    bool CanPushOff() const;
    void JumpFromGround(float input);
    void FlyerJump();
    Routine EndFallThrough();
    Routine SnapTo(float towards);

    float turningSpeedMultiplier = 0.5f;      ///< How much of the run-up survives a change of input.
    float moveBackwardDirectionValue = 0.8f;  ///< The input that it takes to turn round.
    float moveBackwardSpeedMultiplicator = 1;
    float minOnAirDuration = 0.3f;  ///< A shorter fall lands without dust or sound.
    std::string jumpedLangdingAudioName = "JumpedLanding";
    Ref<CharacterFxSelf> characterVfx;
    Ref<Character_Audio> characterAudio;

    Ref<CharacterGroundCollider> characterGroundCollider;
    bool shouldMove = false;
    bool shouldSprint = false;
    float prevMoveDirection = 0;
    float prevMoveSpeed = 0;  ///< At the last change of input.
    float moveTimer = 0;
    float initialDrag = 0;
    bool isAlreadyLanded = false;
    float onAirTimer = 0;

    TT_DESCRIBE(CharacterMovement, Component, isCannotJump, maxJumpCount, turningSpeedMultiplier,
                moveBackwardDirectionValue, moveBackwardSpeedMultiplicator, minOnAirDuration, jumpedLangdingAudioName,
                characterVfx, characterAudio, FlyingRobot, FlyingDownFlyingRobot, FacingDirection, ForceFacingEnemy)
};

}  // namespace tt
