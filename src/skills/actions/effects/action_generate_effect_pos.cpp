/*
 * Spawns one pooled effect at an offset from a base point, parents and mirrors it, then passes it
 * to Configure, where the hit-giving kind arms it. An empty pool ends Execute before those steps.
 */
#include "skills/actions/effects/action_generate_effect_pos.h"

#include "characters/fighters/character_base.h"
#include "characters/fighters/character_main_controller.h"
#include "skills/defaults.h"

namespace tt {

TT_REGISTER(Action_GenerateEffectPos)
TT_REGISTER(Action_GenerateEffectPos_WithHit)

void Action_GenerateEffectPos::Execute() {
    const float facing = isAffectedByFacingDirection ? PooledEffects::Facing(*this, mainController) : 1;
    // An offset of (2, 1, 0) with a facing of -1 puts the effect at (-2, 1, 0) from the base.
    const Vec3 position = trfBase->Position() + effectPositionFromBase * Vec3(facing, 1, 1);
    const Ref<Object> effect = PooledEffects::Generate(*this, effectPrefab, position);
    if (!effect) return;

    PooledEffects::SetParent(effect, parentType, *this, mainController);
    PooledEffects::Mirror(effect, facing);
    Configure(effect);
}

void Action_GenerateEffectPos::Check(Problems& problems) const {
    problems.Require(effectPrefab.WasSet(), "needs an effectPrefab");
}

void Action_GenerateEffectPos::OnCreate() {
    Defaults::Near(*this, mainController);
    Defaults::Itself(*this, trfBase);
}

void Action_GenerateEffectPos_WithHit::OnCreate() {
    Action_GenerateEffectPos::OnCreate();
    FindWielder(*this);
}

}  // namespace tt
