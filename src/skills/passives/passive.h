#pragma once

#include "characters/units/status/status_effect.h"
#include "engine/core.h"

#include <string>

namespace tt {

class CharacterStatusEffect;

/// A status effect that a fighter has, or spreads, without any input. Its kinds say who gets the effect, and when.
class Passive : public Component {
public:
    /// Gives the host a new effect.
    virtual void ApplyStatusEffect(Ref<CharacterStatusEffect> characterStatusEffect);
    /// Stops the host's effects of this kind and code.
    virtual void RemoveStausEffect(Ref<CharacterStatusEffect> characterStatusEffect);

protected:
    void OnCreate() override;
    void OnEnable() override { ActivatePassive(); }
    void OnDisable() override { DeactivatePassive(); }

    virtual void ActivatePassive() {}
    virtual void DeactivatePassive() {}
    virtual StatusEffectType EffectType() const { return _statusEffectType; }
    void InitiateStatusEffect() { _statusEffect = StatusEffectTypeToClass::Convert(EffectType()); }
    virtual void SetStatusData();

    Ref<CharacterStatusEffect> _selfCharacterStatusEffect;
    Shared<StatusEffect> _statusEffect;  ///< The one built last.
    float _statusEffectDuration = 0;     ///< Seconds. 0 is for good.

private:
    StatusEffectType _statusEffectType = StatusEffectType::CharacterDamage;
    std::string _statusEffectCode;  ///< Default: the name of this object.
    float _statusEffectValue = 0;
    StatusEffectValueType _statusEffectValueType = StatusEffectValueType::Percentage;

    TT_DESCRIBE(Passive, Component, _selfCharacterStatusEffect, _statusEffectType, _statusEffectCode,
                _statusEffectDuration, _statusEffectValue, _statusEffectValueType)
};

/// A passive whose own fighter gets the effect: at its start, and again when it is revived, since death ends all
/// effects.
class Passive_OnSelf : public Passive {
protected:
    void OnStart() override;

    TT_DESCRIBE(Passive_OnSelf, Passive)
};

/// Changes the damage that the fighter takes.
class Passive_HitTakenAlter : public Passive_OnSelf {
public:
    /// It is part of the fighter, and cannot be taken off.
    void RemoveStausEffect(Ref<CharacterStatusEffect> /*characterStatusEffect*/) override {}

protected:
    StatusEffectType EffectType() const override { return StatusEffectType::DamageHitTaken; }

    TT_DESCRIBE(Passive_HitTakenAlter, Passive_OnSelf)
};

/// Changes how long hits stun the fighter.
class Passive_HitTakenAlter_Stun : public Passive_HitTakenAlter {
protected:
    StatusEffectType EffectType() const override { return StatusEffectType::StunHitTaken; }

    TT_DESCRIBE(Passive_HitTakenAlter_Stun, Passive_HitTakenAlter)
};

/// Charges the ultimate faster.
class Passive_UltEnergyRegen : public Passive_OnSelf {
public:
    /// It is part of the fighter, and cannot be taken off.
    void RemoveStausEffect(Ref<CharacterStatusEffect> /*characterStatusEffect*/) override {}

protected:
    StatusEffectType EffectType() const override { return StatusEffectType::UltEnergyRegen; }

    TT_DESCRIBE(Passive_UltEnergyRegen, Passive_OnSelf)
};

/// Ties a piece of a fighter's look to a passive.
class PassiveVisualizer : public Component {
    Ref<Passive> _passive;

    TT_DESCRIBE(PassiveVisualizer, Component, _passive)
};

}  // namespace tt
