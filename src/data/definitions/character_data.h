#pragma once

#include "core/targeting/tag.h"
#include "engine/core.h"
#include "engine/render/sprite.h"

namespace tt {

class CharacterAIData;

/// The combo, then skills A, D and U.
inline constexpr int kSkillSlots = 4;

struct CharacterData_Visual {
    Sprite avatar;
    Sprite hurt;
    Sprite dead;
    Sprite revive;
    std::vector<Sprite> iconSkill = std::vector<Sprite>(kSkillSlots);
    Sprite iconPasive;
    Sprite iconDefend;
    Color defendColor = kWhite;
    Color ultiColor = kClear;

    TT_RECORD(CharacterData_Visual, avatar, hurt, dead, revive, iconSkill, iconPasive, iconDefend, defendColor,
              ultiColor)
};

struct CharacterData_Info {
    std::string characterDescription;
    std::string pasiveName;
    std::string pasiveDesc;
    std::vector<std::string> skillName = std::vector<std::string>(kSkillSlots);
    std::vector<std::string> skillDesc = std::vector<std::string>(kSkillSlots);

    TT_RECORD(CharacterData_Info, characterDescription, pasiveName, pasiveDesc, skillName, skillDesc)
};

/// The tuning of one kind of unit, from a hero's costume down to a crate. Times are seconds.
class CharacterData : public Asset {
public:
    std::string unitName;
    Ref<Tag> unitTag;
    Color unitColorCode{0.91f, 0.27f, 0.18f, 1};  ///< Of its health bar and its name.
    Color unitAltColorCode = kClear;

    float HP = 0;
    float Damage = 0;
    float AttackSpeed = 1;
    float characterMass = 1;
    float SizeValue = 1;  ///< The bigger the blocker against its attacker, the less it is pushed.

    // Being hit

    float staggerResist = 0;
    float shieldedStaggerResist = 0;
    bool hasStaggerShield = false;
    float staggerShield = 0;           ///< The stagger that it absorbs before it breaks.
    float staggerShieldRecovery = 50;  ///< Points a second.
    float staggerShieldRecoveryDelay = 3;
    float knockdownDamage = 0.01f;  ///< A share of HP, 0.01 to 1.
    float knockdownedForce = 0;
    float blockStaggerReduction = 0;

    // The combo. Each list has one entry for each step.

    bool isLastAttackKnock = false;
    std::vector<float> damageComboPercent;  ///< Factors of Damage, 0.1 to 3.
    std::vector<float> staggerGive;
    std::vector<float> painIntensity;  ///< 1 is normal and 3 knocks down.
    std::vector<float> atkDirection;   ///< 1 is level, 3 up and -3 down.
    std::vector<float> dashDuration;   ///< From the start of the step's forward move to its hit.
    std::vector<Vec2> forceGround;
    std::vector<Vec2> forceAir;

    // Moving

    bool isFlying = false;
    float yVelocity = 200;
    float flySpeed = 20;
    float moveSpeed = 8;
    float sprintSpeed = 8;
    float minSpeed = 0.1f;           ///< Below it, the animation stands still.
    float moveForce = 0;             ///< Of walking and of dashes.
    float combatDashMultiplier = 0;  ///< The share of it that an attack's dash gets.
    float speedCap = 1;              ///< Of the move animation, 1 to 2.
    float accelerationDuration = 1;
    float decelerationDuration = 1;
    float accelDurationStartSprinting = 0.75f;
    float jumpForce = 40;

    // Skills

    float cdSkillA = 0;
    float cdSkillD = 0;
    float energySkillU = 0;                ///< The raw energy that fills the bar.
    float energySkillUGainMultiplier = 0;  ///< Only shown.

    float animatorMultiplier = 1;
    CharacterData_Visual visual;
    CharacterData_Info info;

    /// By the number of a Difficulty; empty for None, and beyond the profiles that it has.
    Ref<CharacterAIData> GetAIDifficultyData(int difficultyLevel) const;

    void Check(Problems& problems) const override;

private:
    std::vector<Ref<CharacterAIData>> characterAIDatas;  ///< Easy, Medium, Hard, Ultra.

    TT_DESCRIBE(CharacterData, Asset, unitName, unitTag, unitColorCode, unitAltColorCode, HP, Damage, AttackSpeed,
                characterMass, SizeValue, staggerResist, shieldedStaggerResist, hasStaggerShield, staggerShield,
                staggerShieldRecovery, staggerShieldRecoveryDelay, knockdownDamage, knockdownedForce,
                blockStaggerReduction, isLastAttackKnock, damageComboPercent, staggerGive, painIntensity, atkDirection,
                dashDuration, forceGround, forceAir, isFlying, yVelocity, flySpeed, moveSpeed, sprintSpeed, minSpeed,
                moveForce, combatDashMultiplier, speedCap, accelerationDuration, decelerationDuration,
                accelDurationStartSprinting, jumpForce, cdSkillA, cdSkillD, energySkillU, energySkillUGainMultiplier,
                animatorMultiplier, characterAIDatas, visual, info)
};

}  // namespace tt
