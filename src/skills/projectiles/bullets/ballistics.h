#pragma once

#include "core/game_types.h"
#include "engine/core.h"

namespace tt {

/// The velocity that lands a body of gravity scale 1 on the target, in a high arc that `angleLimit` degrees flatten.
/// When no such arc gets there, the body just hops.
Vec2 ThrowVelocity(Vec2 from, Vec2 target, float angleLimit);

/// What a lobbed shot comes down on.
LayerMask LandingLayers();

/// An explosion from the pool, in its side's colours and of that radius. It may be absent.
void ShowExplosion(Ref<Object> effect, Vec3 position, float radius, Faction side);

}  // namespace tt
