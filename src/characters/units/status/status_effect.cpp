/*
 * Holds what all status effects share, which is their setup, their clock and the reading of their
 * value, and creates the right class for a StatusEffectType. An effect from Convert has a duration
 * of 0 and so counts as finished until SetStatusEffect fills it in. After that, Tick moves the
 * timer towards the duration, and IsStatusEffectFinished compares the two.
 */
#include "characters/units/status/status_effect.h"

#include "characters/units/status/hit_taken_effects.h"
#include "characters/units/status/interval_effects.h"
#include "characters/units/status/stat_effects.h"

namespace tt {
namespace {

/// A permanent effect's timer never runs, so any duration above 0 would do.
constexpr float kPermanentDuration = 99;

template <class Kind>
Shared<StatusEffect> Make() {
    return Shared<StatusEffect>(std::make_shared<Kind>());
}

}  // namespace

void StatusEffect::SetStatusEffect(std::string statusCode, float statusDuration, float statusValue,
                                   StatusEffectValueType valueType) {
    _statusCode = std::move(statusCode);
    _isPermanent = statusDuration <= 0;
    // The duration must be above 0 even here, because a timer of 0 against a duration of 0 already
    // counts as finished.
    _statusDuration = _isPermanent ? kPermanentDuration : statusDuration;
    _statusValue = statusValue;
    _valueType = valueType;
    RestartTick();
}

void StatusEffect::Tick(float deltaTime) {
    // With its timer standing still, a permanent effect finishes only when StopTick moves the
    // timer to the end.
    if (!_isPermanent) _statusTimer += deltaTime;
}

bool StatusEffect::IsSimilarTo(const StatusEffect& other) const {
    // typeid looks at the actual class of both objects, so a damage effect and a stagger effect
    // with the same code are not similar.
    return typeid(*this) == typeid(other) && _statusCode == other._statusCode;
}

float StatusEffect::AmountOf(float base) const {
    // On a base of 200, 0.25 gives 50 as a Percentage and 0.25 when Flat.
    return _valueType == StatusEffectValueType::Percentage ? base * _statusValue : _statusValue;
}

Shared<StatusEffect> StatusEffectTypeToClass::Convert(StatusEffectType type) {
    using enum StatusEffectType;
    switch (type) {
        case CharacterDamage: return Make<StatusEffect_CharacterDamage>();
        case CharacterStaggerRes: return Make<StatusEffect_CharacterStaggerRes>();
        case DamageHitTaken: return Make<StatusEffect_HitTaken_Damage>();
        case StunHitTaken: return Make<StatusEffect_HitTaken_Stun>();
        case CharacterMoveSpeed: return Make<StatusEffect_CharacterMovement>();
        case UltEnergyRegen: return Make<StatusEffect_UltEnergyRegen>();
        case Heal: return Make<StatusEffect_Heal>();
        case StaggerShield: return Make<StatusEffect_StaggerShield>();
        case CharacterAttackSpeed: return Make<StatusEffect_CharacterAttackSpeed>();
        case SkillCooldown: return Make<StatusEffect_SkillCooldown>();
        case SkillASpeed: return Make<StatusEffect_CharacterSkillASpeed>();
        case SkillDSpeed: return Make<StatusEffect_CharacterSkillDSpeed>();
        case StaggerHitTaken: return Make<StatusEffect_HitTaken_Stagger>();
        case CharacterUltEnergy: return Make<StatusEffect_CharacterUltEnergy>();
        case MaxStaggerShield: return Make<StatusEffect_MaxStaggerShield>();
        case UltEnergy: return Make<StatusEffect_UltEnergy>();
        case HealthBuff: return Make<StatusEffect_HealthBuff>();
        // These kinds get the plain StatusEffect below, which keeps time and its applied flag but
        // changes nothing on the fighter. They are listed instead of covered by a default, so that
        // compiler warnings can point out a new type without a case.
        case DamageStackPassive:
        case SpecialMechanic:
        case AttackWhenAttacked: break;
    }
    return Make<StatusEffect>();
}

}  // namespace tt
