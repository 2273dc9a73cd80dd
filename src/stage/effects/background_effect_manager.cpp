/*
 * Takes an effect from the shared pool, hangs it on the chosen backdrop part and starts its timed
 * fade. A missing pool, part or effect ends the call quietly.
 */
#include "stage/effects/background_effect_manager.h"

#include "core/effect_pooler.h"
#include "core/utils/list_utils.h"
#include "stage/effects/background_visual_effect.h"

namespace tt {

TT_REGISTER(BackgroundEffectManager)

void BackgroundEffectManager::ActivateEffect(std::string_view fxName, int backgroundIndex, float duration) {
    const Ref<EffectPooler> pool = EffectPooler::Instance();
    if (!pool || !ListUtils::HasIndex(_backgroundParts, backgroundIndex)) return;
    const Ref<Object> part = _backgroundParts[backgroundIndex];
    const Ref<Object> effect = pool->Generate(fxName, part->Position());
    if (!effect) return;

    effect->SetParent(part);
    // Reset after the change of parent, since local values are measured from the new one.
    effect->SetLocalPosition(Vec3(0));
    effect->SetLocalScale(Vec3(1));
    if (const Ref<BackgroundVisualEffect> visual = effect->Get<BackgroundVisualEffect>()) visual->Initiate(duration);
}

}  // namespace tt
