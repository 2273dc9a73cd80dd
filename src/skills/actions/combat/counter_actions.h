#pragma once

#include "skills/actions/action.h"

#include <vector>

namespace tt {

class Action_Hit;
class UnitBase;
struct Hit;

/// The first half of a counter: stores the damage that is aimed at the fighter until it is switched off.
class Action_ChargeCounterAttack : public Action {
public:
    void Execute() override;
    /// Whole charges stored. They stay until the next Execute.
    float ChargePercentage() const;

    void Check(Problems& problems) const override;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Store(const Hit& hit, Ref<Object> unit);

    Ref<UnitBase> _unitBase;  ///< Default: the fighter above.
    float _damageTakenPerCharge = 100;
    float _maxDamageCharge = 300;

    bool _isCharging = false;
    float _damageCharged = 0;

    TT_DESCRIBE(Action_ChargeCounterAttack, Action, _unitBase, _damageTakenPerCharge, _maxDamageCharge)
};

/// The second half: for a while, each stored charge strengthens some hits and enlarges their effect.
class Action_ReleaseCounterAttackCharge : public Action {
public:
    void Execute() override;

protected:
    void OnCreate() override { _counterAttackTransformInitialScale = _counterEffectTransform->LocalScale(); }

private:
    void BuffHits(float buff);
    Routine WearOff();

    Ref<Action_ChargeCounterAttack> _chargeCounterAttack;
    Ref<Object> _counterEffectTransform;
    std::vector<Ref<Action_Hit>> _counterHits;
    float _counterDamageBuff = 0;  ///< For each charge; 0.5 is half as much again.
    Vec3 _scaleIncreasePerCharge;
    float _counterAttackDuration = 1;  ///< Seconds of game time.

    Vec3 _counterAttackTransformInitialScale;

    TT_DESCRIBE(Action_ReleaseCounterAttackCharge, Action, _chargeCounterAttack, _counterEffectTransform, _counterHits,
                _counterDamageBuff, _scaleIncreasePerCharge, _counterAttackDuration)
};

}  // namespace tt
