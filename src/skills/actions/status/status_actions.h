#pragma once

#include "characters/units/give_status.h"
#include "characters/units/status/status_effect.h"
#include "skills/actions/action.h"
#include "skills/hand_over.h"

#include <string>

namespace tt {

class CharacterStatusEffect;
class UnitBase;

/// Describes a status effect. Its two kinds say who gets it.
class Action_ApplyStatusEffect : public Action {
public:
    void Execute() override {}

protected:
    void OnCreate() override;
    void ApplyTo(CharacterStatusEffect& host) const;

private:
    StatusEffectType _statusEffectType = StatusEffectType::CharacterDamage;
    std::string _statusCode;    ///< Default: the name of this object.
    float _statusDuration = 5;  ///< Seconds. 0 is for good.
    float _statusValue = 0;
    StatusEffectValueType _valueType = StatusEffectValueType::Percentage;

    TT_DESCRIBE(Action_ApplyStatusEffect, Action, _statusEffectType, _statusCode, _statusDuration, _statusValue,
                _valueType)
};

class Action_ApplyStatusEffect_ToSelf : public Action_ApplyStatusEffect {
public:
    void Execute() override { ApplyTo(*_characterStatusEffect); }

protected:
    void OnCreate() override;

private:
    Ref<CharacterStatusEffect> _characterStatusEffect;

    TT_DESCRIBE(Action_ApplyStatusEffect_ToSelf, Action_ApplyStatusEffect, _characterStatusEffect)
};

/// Gives the effect to the fighters in an area.
class Action_ApplyStatusEffect_ToOther : public Action_ApplyStatusEffect, public Targeter {
public:
    void Execute() override;
    void SetTargetLayer(LayerMask layers) override;
    virtual void UpdateAlterTargetLayerMask(LayerMask layerMask);
    void Check(Problems& problems) const override;

protected:
    void OnCreate() override;

private:
    Ref<CharacterStatusEffect> _selfCharacterStatusEffect;
    Ref<HitBox> _applyArea;
    bool _isUsingAlterTargetLayer = false;  ///< Looks on its own side's layer, for a buff.
    bool _isApplyToSelf = false;
    LayerMask _alterTargetLayerMask;

    TT_DESCRIBE(Action_ApplyStatusEffect_ToOther, Action_ApplyStatusEffect, _selfCharacterStatusEffect, _applyArea,
                _isUsingAlterTargetLayer, _isApplyToSelf, isUsingTag, targetTagOption, targetFactionOption)
};

/// Gives the fighter one of the named buffs, which show an icon.
class Action_GainStatusEffect : public Action {
public:
    void Execute() override;

protected:
    void OnCreate() override;

private:
    Ref<UnitBase> _unitBase;
    GiveStatus _giveStatus;

    TT_DESCRIBE(Action_GainStatusEffect, Action, _unitBase, _giveStatus)
};

/// Names the effects of one kind and code.
class Action_RemoveStatusEffect : public Action {
public:
    void Execute() override {}

protected:
    void OnCreate() override;

    Shared<StatusEffect> _statusEffect;  ///< Never applied: it is the pattern to match.

private:
    StatusEffectType _statusEffectType = StatusEffectType::CharacterDamage;
    std::string _statusCode;

    TT_DESCRIBE(Action_RemoveStatusEffect, Action, _statusEffectType, _statusCode)
};

class Action_RemoveStatusEffect_FromSelf : public Action_RemoveStatusEffect {
public:
    void Execute() override;

protected:
    void OnCreate() override;

private:
    Ref<CharacterStatusEffect> _characterStatusEffect;

    TT_DESCRIBE(Action_RemoveStatusEffect_FromSelf, Action_RemoveStatusEffect, _characterStatusEffect)
};

}  // namespace tt
