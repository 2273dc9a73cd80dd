/*
 * Tracks when each skill may be used and resets that state when one starts. Each unpaused frame
 * counts down the cooldowns of A and D and charges the ultimate's bar, setting the ready flags
 * that SkillUse combines with the switches and requirements. When the main controller raises a
 * skill's event, the handler here drops the current move, spends the cooldown or energy, and
 * passes the start on to its own listeners.
 */
#include "characters/fighters/character_skill.h"

#include "characters/fighters/character_main_controller.h"
#include "characters/units/stats.h"
#include "characters/units/unit_base.h"
#include "data/definitions/character_data.h"
#include "engine/input/input.h"

namespace tt {
namespace {

void CountDown(float& cooldown, bool& isReady) {
    // Readiness is judged before the subtraction. With 0.01 seconds left and a frame of 0.02, the
    // cooldown falls to -0.01 and the skill becomes ready in the next frame, which also sets it
    // back to 0.
    isReady = cooldown <= 0;
    cooldown = isReady ? 0 : cooldown - Time::Delta();
}

}  // namespace

TT_REGISTER(CharacterSkill)

void CharacterSkill::OnCreate() {
    mainControll = Get<CharacterMainController>();
    const CharacterData& data = mainControll->Data();
    baseCdSkillA = data.cdSkillA;
    baseCdSkillD = data.cdSkillD;
    cdSkillA = UsedBasedCdSkillA();
    cdSkillD = UsedBasedCdSkillD();
    baseSkillUEnergyNeeded = data.energySkillU;
    // If 250 raw energy is needed, one raw point is worth 0.4 of the bar. A need of 0 gives 0
    // instead of dividing by it, and added energy then has no effect.
    energyMultiplier = baseSkillUEnergyNeeded > 0 ? kFullEnergy / baseSkillUEnergyNeeded : 0;
}

void CharacterSkill::OnStart() {
    mainControll->UseSkillD.Add(this, &CharacterSkill::ActionQueue_UseSkillD);
    mainControll->UseSkillA.Add(this, &CharacterSkill::ActionQueue_UseSkillA);
    mainControll->UseSkillU.Add(this, &CharacterSkill::ActionQueue_UseSkillU);
    RandomizeCooldownFilled();
}

void CharacterSkill::RandomizeCooldownFilled() {
    if (mainControll->unitBase->unitFaction != Faction::Enemy) return;
    // Replaces the full cooldown from OnCreate with a random part of it, for enemies only.
    if (isSkillAOn) cdSkillA = Random::Range(0.0f, UsedBasedCdSkillA());
    if (isSkillDOn) cdSkillD = Random::Range(0.0f, UsedBasedCdSkillD());
}

void CharacterSkill::OnFrame() {
    if (Input::Pressed(Key::U)) energySkillU = kFullEnergy;  // For developers, in every build.
    if (mainControll->PMIsPaused(false)) return;

    if (isSkillAOn) CountDown(cdSkillA, cdSkillAReady);
    if (isSkillDOn) CountDown(cdSkillD, cdSkillDReady);
    if (isSkillUOn) ChargeUltimate();
}

void CharacterSkill::ChargeUltimate() {
    cdSkillUReady = energySkillU >= kFullEnergy;
    if (cdSkillUReady) {
        // Hits can carry the bar past 100, so it is trimmed here; passive charging pauses while it
        // is full.
        energySkillU = kFullEnergy;
    } else {
        EnergySkillUAdd(passiveEnergyRegenValue, Time::Delta());
    }
}

void CharacterSkill::EnergySkillUAdd(float attackValue, float hittedSourceValue) {
    // The product is still raw energy: 10 times 2 with a multiplier of 1 makes 20, which the other
    // overload turns into 8 bar points at 0.4 each. Passive charging passes through here too, so
    // additionMultiplier also scales it.
    EnergySkillUAdd(attackValue * hittedSourceValue * additionMultiplier);
}

void CharacterSkill::EnergySkillUAdd(float energyValue) {
    if (!energyChargeDisable) energySkillU += energyValue * energyMultiplier;
}

bool CharacterSkill::SkillUse(WhichSkill skillType) const {
    switch (skillType) {
        case WhichSkill::SkillA: return isSkillAOn && cdSkillAReady && requirementSkillAReady;
        case WhichSkill::SkillD: return isSkillDOn && cdSkillDReady && requirementSkillDReady;
        case WhichSkill::SkillU: return isSkillUOn && cdSkillUReady && requirementSkillUReady;
    }
    return false;
}

// A skill may interrupt a combo or a block, so the attack count, action flags, gravity and
// blocking are reset before the skill's listeners run.
void CharacterSkill::DropCurrentMove() {
    Stats& stats = *mainControll->stats;
    stats.atkCounter = 0;
    stats.isAction = stats.isAttacking = false;
    mainControll->RestoreGravity();
    mainControll->unitBase->SetIsBlocking(false);
}

void CharacterSkill::ActionQueue_UseSkillA() {
    DropCurrentMove();
    cdSkillA = UsedBasedCdSkillA();
    OnSkillAttack.Raise();
    // Switching the skill off makes SkillUse refuse it and stops its countdown in OnFrame.
    if (skillAOneTimeUse) isSkillAOn = false;
}

void CharacterSkill::ActionQueue_UseSkillD() {
    DropCurrentMove();
    cdSkillD = UsedBasedCdSkillD();
    OnSkillDefense.Raise();
    if (skillDOneTimeUse) isSkillDOn = false;
}

void CharacterSkill::ActionQueue_UseSkillU() {
    DropCurrentMove();
    energySkillU = 0;
    OnSkillUltimate.Raise();
    if (skillUOneTimeUse) isSkillUOn = false;
}

void CharacterSkill::Check(Problems& problems) const {
    const Ref<UnitBase> unit = Get<UnitBase>();
    if (!unit || !unit->unitData || !isSkillUOn) return;
    // A need of 0 would leave energyMultiplier at 0, and the bar could not charge.
    problems.Require(unit->unitData->energySkillU > 0, "a fighter with an ultimate needs an energySkillU above 0");
}

}  // namespace tt
