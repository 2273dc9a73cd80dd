#pragma once

#include "engine/core.h"

#include <string>

namespace tt {

class CharacterComponent;

/// A Percentage value is a share of some base: 0.25 is a quarter.
BOOST_DEFINE_ENUM_CLASS(StatusEffectValueType, Flat, Percentage)
BOOST_DEFINE_ENUM_CLASS(StatusEffectType, CharacterDamage, CharacterStaggerRes, DamageHitTaken, StunHitTaken,
                        CharacterMoveSpeed, DamageStackPassive, UltEnergyRegen, Heal, StaggerShield,
                        CharacterAttackSpeed, SkillCooldown, SkillASpeed, SkillDSpeed, StaggerHitTaken,
                        CharacterUltEnergy, SpecialMechanic, MaxStaggerShield, AttackWhenAttacked, UltEnergy,
                        HealthBuff)

/// A change to a fighter that lasts for a while. Its value may be changed while it is applied, so Remove takes back
/// what Apply did and not what the value has become.
class StatusEffect {
public:
    virtual ~StatusEffect() = default;

    /// A duration of 0 or less makes it permanent.
    virtual void SetStatusEffect(std::string statusCode, float statusDuration, float statusValue,
                                 StatusEffectValueType valueType);
    virtual void Tick(float deltaTime);
    virtual void RestartTick() { _statusTimer = 0; }
    virtual void StopTick() { _statusTimer = _statusDuration; }
    virtual void Apply(CharacterComponent& /*characterComponent*/) { _isApplied = true; }
    virtual void Remove(CharacterComponent& /*characterComponent*/) { _isApplied = false; }

    /// Names the source. Of the effects of one class with one code, a fighter feels only the strongest.
    const std::string& StatusCode() const { return _statusCode; }
    void SetStatusCode(std::string code) { _statusCode = std::move(code); }
    float StatusDuration() const { return _statusDuration; }
    void SetStatusDuration(float seconds) { _statusDuration = seconds; }
    float StatusValue() const { return _statusValue; }
    void SetStatusValue(float value) { _statusValue = value; }
    StatusEffectValueType ValueType() const { return _valueType; }
    void SetValueType(StatusEffectValueType valueType) { _valueType = valueType; }
    bool IsApplied() const { return _isApplied; }
    bool IsStatusEffectFinished() const { return _statusTimer >= _statusDuration; }
    bool IsSimilarTo(const StatusEffect& other) const;

protected:
    /// The value itself when it is Flat, and that share of `base` when it is a Percentage.
    float AmountOf(float base) const;

private:
    std::string _statusCode;
    float _statusDuration = 0;
    float _statusValue = 0;
    StatusEffectValueType _valueType = StatusEffectValueType::Flat;
    bool _isApplied = false;
    bool _isPermanent = false;
    float _statusTimer = 0;
};

namespace StatusEffectTypeToClass {

/// A new effect of that kind, which still needs its SetStatusEffect.
Shared<StatusEffect> Convert(StatusEffectType type);

}  // namespace StatusEffectTypeToClass
}  // namespace tt
