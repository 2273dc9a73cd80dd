/*
 * Carries the value of a status effect over to the parts of a fighter: its base numbers, hit
 * reaction, movement, skills, animator and health. The additive kinds share one path, in which the
 * parent asks Bonus for an amount, remembers it and hands it to Add, so such a kind supplies Add
 * and, if percentages need a base, Bonus. The cooldown and health effects keep their own record of
 * what they applied. Stack passives act later, through ApplyEffectBasedOnLevelDiff, and need Apply
 * to have run first.
 */
#include "characters/units/status/stat_effects.h"

#include "characters/fighters/character_base.h"
#include "characters/fighters/character_component.h"
#include "characters/fighters/character_movement.h"
#include "characters/fighters/character_skill.h"
#include "characters/fighters/presentation/character_fx_self.h"
#include "characters/units/character_take_hit.h"
#include "characters/units/unit_base.h"
#include "engine/animation/animator.h"

namespace tt {

void StatusEffect_Additive::Apply(CharacterComponent& fighter) {
    StatusEffect::Apply(fighter);
    const float bonus = Bonus(fighter);
    // Summed, not overwritten, so a second Apply before Remove is still taken back in full. With a
    // base of 40 and a Percentage of 0.25 this records 10, and Remove subtracts 10 even if the
    // value has since become 0.5.
    _added += bonus;
    Add(fighter, bonus);
}

void StatusEffect_Additive::Remove(CharacterComponent& fighter) {
    StatusEffect::Remove(fighter);
    // The exchange empties the record as it is read, so another Remove, or one without an Apply,
    // adds zero.
    Add(fighter, -std::exchange(_added, 0));
}

void StatusEffect_CharacterDamage::Apply(CharacterComponent& fighter) {
    StatusEffect_Additive::Apply(fighter);
    _characterFx = fighter.GetCharacterFxSelf();
}

// Every frame, because the end of another damage buff turns the shared icon off.
void StatusEffect_CharacterDamage::Tick(float deltaTime) {
    // `_characterFx` stays set after Remove, so IsApplied is what keeps a removed effect from
    // lighting the icon again. A value of 0 or below never lights it.
    if (_characterFx && IsApplied() && StatusValue() > 0) _characterFx->BuffDamageIncrease(true);
    StatusEffect::Tick(deltaTime);
}

void StatusEffect_CharacterDamage::Remove(CharacterComponent& fighter) {
    StatusEffect_Additive::Remove(fighter);
    if (_characterFx) _characterFx->BuffDamageIncrease(false);
}

float StatusEffect_CharacterDamage::Bonus(CharacterComponent& fighter) const {
    return AmountOf(fighter.GetCharacterBase()->BaseDamage());
}

void StatusEffect_CharacterDamage::Add(CharacterComponent& fighter, float amount) {
    fighter.GetCharacterBase()->AddAdditionalDamage(amount);
}

float StatusEffect_CharacterStaggerRes::Bonus(CharacterComponent& fighter) const {
    // Percentages count from the base, which Add leaves alone, so effects do not compound: on a
    // base of 20, two of 0.25 give 5 each, in whatever order they come.
    return AmountOf(fighter.CharacterTakeHit()->baseStaggerRes);
}

void StatusEffect_CharacterStaggerRes::Add(CharacterComponent& fighter, float amount) {
    fighter.CharacterTakeHit()->additionalStaggerRes += amount;
}

void StatusEffect_CharacterAttackSpeed::Remove(CharacterComponent& fighter) {
    if (fighter.CharacterAnimator()) fighter.CharacterAnimator()->SetFloat("AttackSpeed", 1);
    StatusEffect_Additive::Remove(fighter);
}

float StatusEffect_CharacterAttackSpeed::Bonus(CharacterComponent& fighter) const {
    return AmountOf(fighter.GetCharacterBase()->BaseAttackSpeed());
}

void StatusEffect_CharacterAttackSpeed::Add(CharacterComponent& fighter, float amount) {
    fighter.GetCharacterBase()->AddAdditionalAttackSpeed(amount);
}

void StatusEffect_CharacterMovement::Add(CharacterComponent& fighter, float amount) {
    // This kind has no Bonus of its own, so the value arrives unscaled whatever its type: 0.25
    // adds 0.25 to the shared boost.
    fighter.CharacterMove()->speedBoostPercentage += amount;
}

void StatusEffect_UltEnergyRegen::Add(CharacterComponent& fighter, float amount) {
    if (const Ref<CharacterSkill> skill = fighter.CharacterSkillController()) skill->additionMultiplier += amount;
}

void StatusEffect_SkillCooldown::Apply(CharacterComponent& fighter) {
    StatusEffect::Apply(fighter);
    // Value and type are copied because both can be changed while the effect is applied, and the
    // shift back must use the same pair.
    _appliedValue = StatusValue();
    _appliedAsPercentage = ValueType() == StatusEffectValueType::Percentage;
    Shift(fighter, 1);
}

void StatusEffect_SkillCooldown::Remove(CharacterComponent& fighter) {
    StatusEffect::Remove(fighter);
    // Must come before the value is cleared, since Shift reads it. Once it is 0, another Remove
    // moves nothing.
    Shift(fighter, -1);
    _appliedValue = 0;
}

void StatusEffect_SkillCooldown::Shift(CharacterComponent& fighter, float sign) const {
    const Ref<CharacterSkill> skill = fighter.CharacterSkillController();
    if (!skill) return;
    // A Percentage scales the seconds passed in, while a Flat value is itself in seconds and
    // ignores them.
    const auto changeOf = [&](float seconds) { return sign * _appliedValue * (_appliedAsPercentage ? seconds : 1); };
    const auto shift = [&](float base, float& additional, float& timeLeft, bool isReady) {
        additional += changeOf(base);
        // A ready skill has no running timer to move. The additional time is updated first, so the
        // upper limit is already the new cooldown length. With a base of 10, a Percentage of 0.2
        // and 6 seconds left, the length becomes 12 and the timer 7.2. A Flat -3 with 2 seconds
        // left would give -1, which is held at 0.
        if (!isReady) timeLeft = Clamp(timeLeft + changeOf(timeLeft), 0, base + additional);
    };
    shift(skill->baseCdSkillA, skill->additionalSkillACd, skill->cdSkillA, skill->cdSkillAReady);
    shift(skill->baseCdSkillD, skill->additionalSkillDCd, skill->cdSkillD, skill->cdSkillDReady);
}

void StatusEffect_SkillSpeed::Apply(CharacterComponent& fighter) {
    StatusEffect::Apply(fighter);
    // The parameter is replaced, not added to, so of several effects on one parameter the last one
    // applied sets the speed.
    if (fighter.CharacterAnimator()) fighter.CharacterAnimator()->SetFloat(Parameter(), StatusValue());
}

void StatusEffect_SkillSpeed::Remove(CharacterComponent& fighter) {
    StatusEffect::Remove(fighter);
    if (fighter.CharacterAnimator()) fighter.CharacterAnimator()->SetFloat(Parameter(), 1);
}

void StatusEffect_HealthBuff::Apply(CharacterComponent& fighter) {
    StatusEffect::Apply(fighter);
    HealthBuff(fighter.GetUnitBase());
}

void StatusEffect_HealthBuff::HealthBuff(Ref<UnitBase> unit) {
    // A refused buff leaves `_targetUnitBase` empty, and that is how Remove knows there is nothing
    // to undo.
    if (ValueType() != StatusEffectValueType::Percentage) {
        Log::Error("Err:: Health Buff Must Percentage!!");
        return;
    }
    _targetUnitBase = unit;
    _appliedValue = StatusValue();
    unit->ApplyHealthBuff(_appliedValue);
}

void StatusEffect_HealthBuff::Remove(CharacterComponent& fighter) {
    StatusEffect::Remove(fighter);
    // The unit finds the buff by its value, so it must be given the recorded number and not the
    // current one.
    if (const Ref<UnitBase> unit = std::exchange(_targetUnitBase, {})) unit->RemoveHealthBuff(_appliedValue);
}

void StatusEffect_DisableSkill::Apply(CharacterComponent& fighter) {
    StatusEffect::Apply(fighter);
    if (_disableSkillA) fighter.CharacterSkillController()->isSkillAOn = false;
}

void StatusEffect_StackPassive::SetStatusEffect(std::string statusCode, float statusDuration, float statusValue,
                                                StatusEffectValueType valueType) {
    StatusEffect::SetStatusEffect(std::move(statusCode), statusDuration, statusValue, valueType);
    // Only the counters start over; the stacks needed per level stay as they were set.
    _currentStack = _currentStackLevel = 0;
}

void StatusEffect_StackPassive::Apply(CharacterComponent& fighter) {
    StatusEffect::Apply(fighter);
    // Kept because ApplyEffectBasedOnLevelDiff is given no fighter and has to reach one through
    // this reference.
    _characterComponent = &fighter;
}

void StatusEffect_StackPassive::Remove(CharacterComponent& fighter) {
    StatusEffect::Remove(fighter);
    _characterComponent = &fighter;
}

void StatusEffect_StackPassive_Damage::ApplyEffectBasedOnLevelDiff(int levelDiff) {
    // Takes the change in level, not the level itself. With a base of 40 and a Percentage of 0.1,
    // going up two levels adds 8 and going down one takes away 4. `_characterComponent` is
    // dereferenced unchecked, so Apply must have run.
    CharacterBase& numbers = *_characterComponent->GetCharacterBase();
    numbers.AddAdditionalDamage(AmountOf(numbers.BaseDamage()) * static_cast<float>(levelDiff));
}

}  // namespace tt
