#pragma once

#include "engine/core.h"

#include <vector>

namespace tt {

class CharacterMainController;

/// What a fighter is doing right now. The hub's permission gate decides from these flags what it may do next.
class Stats : public Component {
public:
    /// Raised by every SetIsFacingRight, also when nothing changes.
    Event<bool> OnCharacterFacingChanged;

    Ref<CharacterMainController> mainControll;

    bool isPlayer = false;  ///< A person controls it.
    bool passThroughAlly = false;
    bool isNotCountAsEnemy = false;  ///< Its death counts for no objective.
    bool hasStaggerShield = false;
    bool isSniper = false;
    bool canFly = false;

    int atkCounter = 0;  ///< The combo step.
    bool isAction = false;
    bool isAttacking = false;
    bool isAiming = false;
    bool isSlam = false;

    bool isUsingSkill = false;  ///< SetIsUsingSkill(false) also clears the next two.
    bool isSkillAActive = false;
    bool isSkillDActive = false;
    bool isUltimate = false;
    bool isUltimateGap = false;  ///< From the start of an ultimate until a second after it.
    bool flagUltimate = false;   ///< The first moments of an ultimate.
    bool flagSkill = false;      ///< The first moments of any skill: see SetFlagSkillActive.

    bool onGround = false;
    bool isMove = false;
    bool isFlying = false;
    bool isInputJumping = false;
    bool isJumping = false;
    bool isStickOnWall = false;

    bool isFacingRight = true;  ///< SetIsFacingRight also tells the listeners.
    bool canTurn = true;
    bool isTurning = false;
    bool isFastTurning = false;
    bool isTurnedByAnimation = false;
    bool canFastTurnOnCombat = false;

    // One entry for each combo step, from the character's data.
    std::vector<float> painIntensity;
    std::vector<float> atkDirection;
    std::vector<float> animDashToHitDuration;
    std::vector<Vec2> forceGround;
    std::vector<Vec2> forceAir;

    void InitializeCharacterData();

    bool IsUsingSkill() const { return isUsingSkill; }
    void SetIsUsingSkill(bool usingSkill);
    bool IsFacingRight() const { return isFacingRight; }
    void SetIsFacingRight(bool facingRight);
    bool flagSkillActive() const { return flagSkill; }
    /// True wears off by itself after 0.3 s of real time.
    void SetFlagSkillActive(bool active);
    float PlayerFacingToFloat() const { return isFacingRight ? 1.0f : -1.0f; }

protected:
    void OnCreate() override;
    void OnStart() override { InitializeCharacterData(); }

private:
    Routine ClearSkillFlagSoon();

    TT_DESCRIBE(Stats, Component, isPlayer, passThroughAlly, isNotCountAsEnemy, isSniper, isFacingRight, canTurn,
                isTurnedByAnimation, canFastTurnOnCombat)
};

}  // namespace tt
