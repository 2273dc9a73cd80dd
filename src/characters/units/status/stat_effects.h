#pragma once

#include "characters/units/status/status_effect.h"

// Effects that change one of a fighter's numbers for as long as they are applied.

namespace tt {

class CharacterFxSelf;
class UnitBase;

/// Adds to a total that other effects share, and later takes back exactly what it added.
class StatusEffect_Additive : public StatusEffect {
public:
    void Apply(CharacterComponent& fighter) override;
    void Remove(CharacterComponent& fighter) override;

protected:
    /// The value as it is, unless a kind has a base for percentages.
    virtual float Bonus(CharacterComponent& /*fighter*/) const { return StatusValue(); }
    virtual void Add(CharacterComponent& fighter, float amount) = 0;

private:
    float _added = 0;
};

class StatusEffect_CharacterDamage : public StatusEffect_Additive {
public:
    void Apply(CharacterComponent& fighter) override;
    void Tick(float deltaTime) override;
    void Remove(CharacterComponent& fighter) override;

private:
    float Bonus(CharacterComponent& fighter) const override;
    void Add(CharacterComponent& fighter, float amount) override;

    Ref<CharacterFxSelf> _characterFx;
};

class StatusEffect_CharacterStaggerRes : public StatusEffect_Additive {
    float Bonus(CharacterComponent& fighter) const override;
    void Add(CharacterComponent& fighter, float amount) override;
};

class StatusEffect_CharacterAttackSpeed : public StatusEffect_Additive {
public:
    void Remove(CharacterComponent& fighter) override;

private:
    float Bonus(CharacterComponent& fighter) const override;
    void Add(CharacterComponent& fighter, float amount) override;
};

class StatusEffect_CharacterMovement : public StatusEffect_Additive {
    void Add(CharacterComponent& fighter, float amount) override;
};

class StatusEffect_UltEnergyRegen : public StatusEffect_Additive {
    void Add(CharacterComponent& fighter, float amount) override;
};

/// Lengthens the cooldowns of skills A and D, the running ones too. A negative value shortens them.
class StatusEffect_SkillCooldown : public StatusEffect {
public:
    void Apply(CharacterComponent& fighter) override;
    void Remove(CharacterComponent& fighter) override;

private:
    void Shift(CharacterComponent& fighter, float sign) const;

    float _appliedValue = 0;
    bool _appliedAsPercentage = false;
};

/// The value is the speed at which a skill's clip plays.
class StatusEffect_SkillSpeed : public StatusEffect {
public:
    void Apply(CharacterComponent& fighter) override;
    void Remove(CharacterComponent& fighter) override;

private:
    virtual std::string_view Parameter() const = 0;
};

class StatusEffect_CharacterSkillASpeed : public StatusEffect_SkillSpeed {
    std::string_view Parameter() const override { return "SkillASpeed"; }
};

class StatusEffect_CharacterSkillDSpeed : public StatusEffect_SkillSpeed {
    std::string_view Parameter() const override { return "SkillDSpeed"; }
};

/// Raises the maximum hit points by a Percentage. A Flat value is refused.
class StatusEffect_HealthBuff : public StatusEffect {
public:
    void Apply(CharacterComponent& fighter) override;
    void Remove(CharacterComponent& fighter) override;

private:
    void HealthBuff(Ref<UnitBase> unit);

    Ref<UnitBase> _targetUnitBase;  ///< Empty unless the buff took hold.
    float _appliedValue = 0;
};

/// Switches skill A off for good.
class StatusEffect_DisableSkill : public StatusEffect {
public:
    explicit StatusEffect_DisableSkill(bool disableSkillA = false) : _disableSkillA(disableSkillA) {}

    void Apply(CharacterComponent& fighter) override;

private:
    bool _disableSkillA;
};

/// An effect whose strength is set from outside, level by level.
class StatusEffect_StackPassive : public StatusEffect {
public:
    void SetStatusEffect(std::string statusCode, float statusDuration, float statusValue,
                         StatusEffectValueType valueType) override;
    void Apply(CharacterComponent& fighter) override;
    void Remove(CharacterComponent& fighter) override;

    virtual void SetStackPerLevel(int stackPerLevel) { _stackPerLevel = stackPerLevel; }
    virtual void UpdateStackEffect(int stackAmount) { _currentStack = stackAmount; }
    virtual void ApplyEffectBasedOnLevelDiff(int /*levelDiff*/) {}

protected:
    Ref<CharacterComponent> _characterComponent;
    int _currentStack = 0;
    int _currentStackLevel = 0;
    int _stackPerLevel = 0;
};

class StatusEffect_StackPassive_Damage : public StatusEffect_StackPassive {
public:
    void ApplyEffectBasedOnLevelDiff(int levelDiff) override;
};

}  // namespace tt
