#pragma once

#include "characters/units/status/status_effect.h"

// Effects that give something at once and then every second. What they have given stays when they end.

namespace tt {

class StatusEffect_Interval : public StatusEffect {
public:
    void Apply(CharacterComponent& fighter) override;
    void Tick(float deltaTime) override;
    void Remove(CharacterComponent& fighter) override;
    /// Holds until the effect is applied again.
    void SetInterval(float seconds) { _interval = seconds; }

private:
    static constexpr float kUsualInterval = 1;

    virtual void Act(CharacterComponent& fighter) = 0;

    Ref<CharacterComponent> _target;  ///< Set while applied.
    float _interval = kUsualInterval;
    float _intervalTimer = 0;
};

/// A Percentage is of the maximum hit points. A negative value is a poison that cannot kill.
class StatusEffect_Heal : public StatusEffect_Interval {
    void Act(CharacterComponent& fighter) override;
};

/// Mends armour. A Percentage is of its present maximum.
class StatusEffect_StaggerShield : public StatusEffect_Interval {
    void Act(CharacterComponent& fighter) override;
};

/// Enlarges armour. A Percentage is of the character's own maximum.
class StatusEffect_MaxStaggerShield : public StatusEffect_Interval {
    void Act(CharacterComponent& fighter) override;
};

/// A Flat value is raw energy; a Percentage is of the whole bar.
class StatusEffect_UltEnergy : public StatusEffect_Interval {
    void Act(CharacterComponent& fighter) override;
};

/// A class of its own, so that it stacks with an UltEnergy of the same code.
class StatusEffect_CharacterUltEnergy : public StatusEffect_UltEnergy {};

}  // namespace tt
