/*
 * Builds a counter attack from two halves. The first adds up the amounts of incoming hits, up to a
 * cap, while it is charging; the second turns that sum into whole charges, which strengthen a list
 * of hits and enlarge an effect until a timer ends. The release switches the first half off before
 * reading it, which works because switching off stops the charging but keeps the stored sum.
 */
#include "skills/actions/combat/counter_actions.h"

#include "characters/units/unit_base.h"
#include "skills/actions/combat/action_hit.h"
#include "skills/defaults.h"

namespace tt {

TT_REGISTER(Action_ChargeCounterAttack)
TT_REGISTER(Action_ReleaseCounterAttackCharge)

void Action_ChargeCounterAttack::OnCreate() { Defaults::Near(*this, _unitBase); }

void Action_ChargeCounterAttack::OnEnable() {
    Action::OnEnable();
    if (IsEnabled() && _unitBase) _unitBase->OnTakeAnyHit.Add(this, &Action_ChargeCounterAttack::Store);
}

void Action_ChargeCounterAttack::OnDisable() {
    _isCharging = false;
    if (_unitBase) _unitBase->OnTakeAnyHit.Remove(this, &Action_ChargeCounterAttack::Store);
}

void Action_ChargeCounterAttack::Execute() {
    EnableAction(true);
    _isCharging = true;
    // Executing again in the middle of a charge starts over from nothing.
    _damageCharged = 0;
}

void Action_ChargeCounterAttack::Store(const Hit& hit, Ref<Object> /*unit*/) {
    if (_isCharging) _damageCharged = std::min(_damageCharged + hit.amount, _maxDamageCharge);
}

float Action_ChargeCounterAttack::ChargePercentage() const {
    // Rounds down: at 100 per charge, 250 stored gives 2 charges and 99 gives 0.
    return _damageTakenPerCharge > 0 ? std::floor(_damageCharged / _damageTakenPerCharge) : 0;
}

void Action_ChargeCounterAttack::Check(Problems& problems) const {
    problems.Require(_damageTakenPerCharge > 0, "damageTakenPerCharge must be above 0");
}

void Action_ReleaseCounterAttackCharge::Execute() {
    _chargeCounterAttack->EnableAction(false);
    const float charges = _chargeCounterAttack->ChargePercentage();
    _counterEffectTransform->SetLocalScale(_counterEffectTransform->LocalScale() + _scaleIncreasePerCharge * charges);
    // Two charges with a buff of 0.5 pass 1 to the hits; no charges pass 0.
    BuffHits(charges * _counterDamageBuff);
    Start(WearOff());
}

void Action_ReleaseCounterAttackCharge::BuffHits(float buff) {
    for (const Ref<Action_Hit>& hit : _counterHits) hit->SetHitBuffPercentage(buff);
}

Routine Action_ReleaseCounterAttackCharge::WearOff() {
    co_await Seconds(_counterAttackDuration);
    _counterEffectTransform->SetLocalScale(_counterAttackTransformInitialScale);
    BuffHits(0);
}

}  // namespace tt
