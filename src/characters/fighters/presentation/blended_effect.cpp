/*
 * Fetches an effect from the pool by its template's name and hands the blend to its animator;
 * without a pool or a template it does nothing.
 */
#include "characters/fighters/presentation/blended_effect.h"

#include "core/effect_pooler.h"
#include "engine/animation/animator.h"
#include "skills/projectiles/visuals/object_visual.h"

namespace tt {

void SpawnBlendedEffect(Ref<Object> effectTemplate, float blend, Vec3 position) {
    const Ref<EffectPooler> pool = EffectPooler::Instance();
    if (!pool || !effectTemplate || blend < 0) return;
    const Ref<Object> effect = pool->Generate(effectTemplate->Name(), position);
    // An effect that has no visual or no animator still appears, just without a blend.
    const Ref<ObjectVisual> visual = effect ? effect->Get<ObjectVisual>() : nullptr;
    if (visual && visual->ObjectAnimator()) visual->ObjectAnimator()->SetFloat("Blend", blend);
}

}  // namespace tt
