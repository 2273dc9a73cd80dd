#pragma once

#include "engine/animation/animator.h"
#include "engine/core.h"

#include <string>

namespace tt {

class AnimationEvent;
class Character_Audio;
class CharacterFxSelf;
class CharacterMainController;
struct Hit;

/// Tells a fighter's animator what the fighter is doing, and takes it through a knockdown: roll, lie, wake up.
class AnimationTakeEvent : public Component {
public:
    Ref<CharacterMainController> mainControll;
    Ref<Animator> anim;
    /// Another component sets the animator's movement parameters.
    bool isAnimationMoveSetFromOutsideVelocity = false;
    bool jumpFlag = false;  ///< Off the ground at the last frame.

    void SetAimDirection(bool isAiming, float direction);
    float CalculateIntensityFace(float intensSource) const;
    void TakeHit_OnBuffReduceDamageStart();
    void TakeHit_OnBuffReduceDamageFinish();
    void Check(Problems& problems) const override;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

private:
    void JumpAccepted();
    void AttackStarted();
    void ComboContinued();
    void PlayAttackStep();
    void Staggered(const Hit& hit);
    void Revived();

    void KnockedDown(const Hit& hit);
    Routine StartRolling();
    void AdvanceKnockdown();
    bool HasRollLanded() const;
    void LandRoll();
    void WakeUp();
    void EndKnockdown();

    void ShowHitDirection(const Hit& hit);
    void ShowStun();
    void ShowMovement();

    Ref<Character_Audio> animationCharacterAudio;
    std::string knockedLandingAudioName = "KnockedLanding";
    float isRollingGravityMultiplier = 3;  ///< Default gravities gained in each second of a roll.

    /// The animator's parameters that are set in every frame.
    struct Parameters {
        Animator::ParameterId fit, isHurt, attackSpeed, joyStickIndex, ySpeed, onGround, onWall, isBlocking, isStunned,
            xSpeed, isMove, isFastTurning, facingRight;
    };
    Parameters _parameters;

    Ref<AnimationEvent> _animationEvent;
    Ref<CharacterFxSelf> characterFx;
    float knockdownRecoveryDuration = 0;
    float knockdownRecoveryTimer = 0;
    bool isReceivingKnockdown = false;  ///< From the blow until the wake-up.
    bool isKnockedDown = false;
    bool isRolling = false;
    bool rollingReachLimit = false;
    RoutineHandle _roll;

    TT_DESCRIBE(AnimationTakeEvent, Component, isAnimationMoveSetFromOutsideVelocity, animationCharacterAudio,
                knockedLandingAudioName, isRollingGravityMultiplier, TakeHit_OnBuffReduceDamageStart,
                TakeHit_OnBuffReduceDamageFinish)
};

}  // namespace tt
