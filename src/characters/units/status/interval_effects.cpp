/*
 * Repeats an action while an effect is applied: once inside Apply, then each time the timer
 * reaches the interval. The base class keeps the clock and the target, while each Act works out an
 * amount and hands it to the unit, armour or skill. Where the fighter lacks that part, Act does
 * nothing.
 */
#include "characters/units/status/interval_effects.h"

#include "characters/fighters/character_component.h"
#include "characters/fighters/character_skill.h"
#include "characters/units/armour/stagger_shield.h"
#include "characters/units/unit_base.h"

namespace tt {

void StatusEffect_Interval::Apply(CharacterComponent& fighter) {
    StatusEffect::Apply(fighter);
    _target = &fighter;
    Act(fighter);
    // Every Apply resets the interval, so SetInterval has to be called after it.
    _interval = kUsualInterval;
    _intervalTimer = 0;
}

void StatusEffect_Interval::Tick(float deltaTime) {
    // An effect that is hosted but not applied has no target, so it gives nothing here.
    if (_target) {
        _intervalTimer += deltaTime;
        if (_intervalTimer >= _interval) {
            // The excess is dropped, not carried over: with frames of 0.3 s it acts after 1.2 s,
            // then after 2.4 s.
            _intervalTimer = 0;
            Act(*_target);
        }
    }
    StatusEffect::Tick(deltaTime);
}

void StatusEffect_Interval::Remove(CharacterComponent& fighter) {
    StatusEffect::Remove(fighter);
    _target = {};
}

void StatusEffect_Heal::Act(CharacterComponent& fighter) {
    if (const Ref<UnitBase> unit = fighter.GetUnitBase()) unit->ReceiveInstantHP(AmountOf(unit->maxHealth));
}

void StatusEffect_StaggerShield::Act(CharacterComponent& fighter) {
    if (const Ref<StaggerShield> armour = fighter.CharacterStaggerShield()) {
        armour->IncreaseShieldValue(AmountOf(armour->CurrentMaxStaggerShield()));
    }
}

void StatusEffect_MaxStaggerShield::Act(CharacterComponent& fighter) {
    if (const Ref<StaggerShield> armour = fighter.CharacterStaggerShield()) {
        armour->IncreaseMaxShieldValue(AmountOf(armour->BaseMaxStaggerShield()));
    }
}

void StatusEffect_UltEnergy::Act(CharacterComponent& fighter) {
    if (const Ref<CharacterSkill> skill = fighter.CharacterSkillController()) {
        skill->EnergySkillUAdd(AmountOf(skill->baseSkillUEnergyNeeded));
    }
}

}  // namespace tt
