#pragma once

#include "characters/fighters/skill_type.h"
#include "engine/core.h"

namespace tt {

class CharacterMainController;

using SkillEvent = Event<>;

/// Keeps the cooldowns of skills A and D and the energy of the ultimate, and announces each skill's start.
class CharacterSkill : public Component {
public:
    static constexpr float kFullEnergy = 100;

    bool isSkillAOn = false;
    bool skillAOneTimeUse = false;
    bool requirementSkillAReady = false;  ///< Set by the component that runs the skill, like the two below.
    bool cdSkillAReady = false;
    float baseCdSkillA = 0;
    float cdSkillA = 0;  ///< Seconds left.
    float additionalSkillACd = 0;

    bool isSkillDOn = false;
    bool skillDOneTimeUse = false;
    bool requirementSkillDReady = false;
    bool cdSkillDReady = false;
    float baseCdSkillD = 0;
    float cdSkillD = 0;
    float additionalSkillDCd = 0;

    bool isSkillUOn = false;
    bool skillUOneTimeUse = false;
    bool requirementSkillUReady = false;
    bool cdSkillUReady = false;
    float baseSkillUEnergyNeeded = 0;  ///< The raw energy that fills the bar.
    float energySkillU = 0;            ///< The bar, 0 to 100.
    float energyMultiplier = 0;        ///< Bar points for one of raw energy.
    float additionMultiplier = 1;
    float passiveEnergyRegenValue = 1;  ///< Raw energy a second.
    bool energyChargeDisable = false;

    /// An ultimate form is active, and the HUD shows the share of its time that is left.
    bool isUltimateUse = false;
    float percentUltiTimeLeft = 0;

    Ref<CharacterMainController> mainControll;
    SkillEvent OnSkillDefense;
    SkillEvent OnSkillAttack;
    SkillEvent OnSkillUltimate;

    float EnergySkillU() const { return energySkillU; }
    void SetEnergySkillU(float energy) { energySkillU = energy; }
    /// What the ultimate's bar shows, from 0 to 1.
    float UltimateGauge() const { return isUltimateUse ? percentUltiTimeLeft : energySkillU / kFullEnergy; }
    float AdditionalSkillACd() const { return additionalSkillACd; }
    void SetAdditionalSkillACd(float seconds) { additionalSkillACd = seconds; }
    float AdditionalSkillDCd() const { return additionalSkillDCd; }
    void SetAdditionalSkillDCd(float seconds) { additionalSkillDCd = seconds; }
    float UsedBasedCdSkillA() const { return baseCdSkillA + additionalSkillACd; }
    float UsedBasedCdSkillD() const { return baseCdSkillD + additionalSkillDCd; }

    /// Whether the skill is ready.
    bool SkillUse(WhichSkill skillType) const;
    void EnergySkillUAdd(float attackValue, float hittedSourceValue);
    void EnergySkillUAdd(float energyValue);

    void ActionQueue_UseSkillA();
    void ActionQueue_UseSkillD();
    void ActionQueue_UseSkillU();
    /// Keeps a wave of enemies from all using their skills at the same moment.
    void RandomizeCooldownFilled();

    void Check(Problems& problems) const override;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

private:
    void ChargeUltimate();
    void DropCurrentMove();

    TT_DESCRIBE(CharacterSkill, Component, isSkillAOn, skillAOneTimeUse, isSkillDOn, skillDOneTimeUse, isSkillUOn,
                skillUOneTimeUse, passiveEnergyRegenValue)
};

}  // namespace tt
