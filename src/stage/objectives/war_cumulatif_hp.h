#pragma once

#include "engine/core.h"

namespace tt {

/// The pooled health of one side in a war, which falls with each of its units.
class WarCumulatifHP : public Component {
public:
    using WarHPEvent = Event<float>;

    WarHPEvent OnDecrease;  ///< With the share that is left.
    WarHPEvent OnZero;

    float GetInitialHP() const { return _initialHP; }
    float GetHP() const { return _currentHP; }
    void SetHp(float hp);
    /// A full pool of that strength.
    void SetStrength(float hp) { _initialHP = _currentHP = hp; }
    void DecreaseHP(float amount);

private:
    float _initialHP = 0;
    float _currentHP = 0;

    TT_DESCRIBE(WarCumulatifHP, Component, _initialHP, _currentHP)
};

}  // namespace tt
