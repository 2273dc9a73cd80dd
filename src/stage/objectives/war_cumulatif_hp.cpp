/*
 * Drains a side's pooled health and raises the share left, so 40 less 10 gives 0.75, or OnZero
 * once empty.
 */
#include "stage/objectives/war_cumulatif_hp.h"

namespace tt {

TT_REGISTER(WarCumulatifHP)

void WarCumulatifHP::SetHp(float hp) {
    _currentHP = hp;
    if (_initialHP == 0) _initialHP = hp;
}

void WarCumulatifHP::DecreaseHP(float amount) {
    _currentHP -= amount;
    if (_currentHP <= 0) return OnZero.Raise(0);
    OnDecrease.Raise(_initialHP > 0 ? _currentHP / _initialHP : 1);
}

}  // namespace tt
