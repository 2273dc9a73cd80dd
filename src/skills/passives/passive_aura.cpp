/*
 * Runs the area search from the aura's hit box on each frame, with the side taken at start.
 */
#include "skills/passives/passive_aura.h"

#include "characters/units/status/character_status_effect.h"
#include "core/targeting/hit_box.h"
#include "skills/defaults.h"

namespace tt {

TT_REGISTER(Passive_Aura)
TT_REGISTER(Passive_Aura_DamageAlter)

void Passive_Aura::Check(Problems& problems) const {
    problems.Require(Defaults::IsHere(*this, _auraHitbox), "needs a HitBox or an auraHitbox");
}

void Passive_Aura::OnCreate() {
    Passive::OnCreate();
    Defaults::Near(*this, _unitBase);
    Defaults::Here(*this, _auraHitbox);
}

void Passive_Aura::DetectAppliedTarget() {
    // Null spares nobody, so the owner is included if the search finds it.
    Spread(*this, *_auraHitbox, _isAuraApplyToSelf ? nullptr : _selfCharacterStatusEffect);
}

}  // namespace tt
