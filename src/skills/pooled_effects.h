#pragma once

#include "engine/core.h"

namespace tt {

class CharacterMainController;

BOOST_DEFINE_ENUM_CLASS(EffectParentType, Default, Owner, OwnerParent, Camera, FxPooler)

/// The steps that everything which takes effects from the scene's pool has in common. `owner` may be empty.
namespace PooledEffects {

/// An active instance, unturned and unmirrored whatever its last user did. Without a pool or a template it is empty,
/// and the generator's name is logged.
Ref<Object> Generate(const Component& generator, Ref<Object> effect, Vec3 position);

/// The same for an effect that content may leave out.
Ref<Object> Show(Ref<Object> effect, Vec3 position);
void SetParent(Ref<Object> effect, EffectParentType type, const Component& generator,
               Ref<CharacterMainController> owner);

/// 1 or -1: the owner's facing, or else the sign of the generator's own scale.
float Facing(const Component& generator, Ref<CharacterMainController> owner);

/// Multiplies its x scale by `facing`.
void Mirror(Ref<Object> effect, float facing);
/// Makes it face that way, whichever way it faced.
void FaceAlong(Ref<Object> effect, float direction);

/// Points the nose of the drawing, mirrored or not, along `direction`.
void TurnTowards(Ref<Object> effect, Vec2 direction);

}  // namespace PooledEffects

}  // namespace tt
