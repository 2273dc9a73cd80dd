/*
 * Takes effects from the shared pool and sets their parent, mirroring and rotation. An owner, when
 * given, decides the parent and the facing; otherwise the generator's object does.
 */
#include "skills/pooled_effects.h"

#include "characters/fighters/character_main_controller.h"
#include "characters/units/stats.h"
#include "core/effect_pooler.h"
#include "core/utils/transform_utils.h"
#include "engine/render/camera.h"
#include "match/camera/camera_behavior.h"
#include "match/camera/multiple_camera.h"

namespace tt {

Ref<Object> PooledEffects::Generate(const Component& generator, Ref<Object> effect, Vec3 position) {
    // Show returns null without a word when the effect or the pool is missing; this wrapper adds
    // the warning.
    if (const Ref<Object> instance = Show(effect, position)) return instance;
    Log::Warning("{} {} NOT EXIST", generator.Owner()->Name(), effect ? effect->Name() : "");
    return {};
}

Ref<Object> PooledEffects::Show(Ref<Object> effect, Vec3 position) {
    const Ref<EffectPooler> pool = EffectPooler::Instance();
    return effect && pool ? pool->GenerateFresh(effect, position) : nullptr;
}

void PooledEffects::SetParent(Ref<Object> effect, EffectParentType type, const Component& generator,
                              Ref<CharacterMainController> owner) {
    const Ref<Object> holder = owner ? owner->Owner() : generator.Owner();
    switch (type) {
        case EffectParentType::Default: return effect->SetParent({});
        case EffectParentType::Owner: return effect->SetParent(holder);
        case EffectParentType::OwnerParent: return effect->SetParent(holder->Parent());
        case EffectParentType::Camera:
            // Without an owner there is no player index to pick a camera by, and the effect keeps
            // its present parent.
            if (const Ref<MultipleCamera> cameras = MultipleCamera::Instance(); cameras && owner) {
                effect->SetParent(cameras->GetCameraByPlayer(owner->playerIndex)->CamTransform());
            }
            return;
        case EffectParentType::FxPooler:
            if (const Ref<EffectPooler> pool = EffectPooler::Instance()) effect->SetParent(pool->Owner());
            return;
    }
}

float PooledEffects::Facing(const Component& generator, Ref<CharacterMainController> owner) {
    return owner ? owner->stats->PlayerFacingToFloat() : Sign(generator.Owner()->LocalScale().x);
}

void PooledEffects::Mirror(Ref<Object> effect, float facing) {
    // Keeps the effect's own sign: a scale of -2 with facing 1 stays -2, and a second call with -1
    // undoes the first. FaceAlong drops that sign, so the same -2 becomes 2.
    TransformUtils::SetLocalScaleX(effect, effect->LocalScale().x * facing);
}

void PooledEffects::FaceAlong(Ref<Object> effect, float direction) {
    TransformUtils::SetLocalScaleX(effect, std::abs(effect->LocalScale().x) * direction);
}

void PooledEffects::TurnTowards(Ref<Object> effect, Vec2 direction) {
    // A zero direction has no angle, so the rotation is left alone. A mirrored effect points along
    // negative x, so the direction is reversed first: for (1, 0) it is turned by 180 degrees and
    // faces right again. Mirroring it after this call would point it the wrong way.
    if (direction != Vec2()) effect->SetAngles({0, 0, AngleOf(direction * Sign(effect->Scale().x))});
}

}  // namespace tt
