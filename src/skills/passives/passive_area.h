#pragma once

#include "skills/targeting.h"

namespace tt {

class CharacterStatusEffect;
class Passive;
class UnitBase;

/// How an aura or a pulse finds the fighters around its owner.
class PassiveArea : public TargetSettings {
protected:
    /// Takes the side from the owner, which is only settled once it has started.
    void TakeOwnersSide();
    /// Applies the passive to every fighter found but `spared`.
    void Spread(Passive& passive, const HitBox& area, Ref<CharacterStatusEffect> spared) const;

    Ref<UnitBase> _unitBase;
    bool _isapplyToSameFaction = false;  ///< Chooses the layers only: the faction option must agree with it.
};

}  // namespace tt
