#pragma once

#include "engine/core.h"

#include <vector>

namespace tt {

class FactionTagFilter;
class Tag;

/// The questions asked before an attack pulls a fighter to its target.
namespace CombatLerpCheck {

bool CheckIfLockedTargetAvailable(Ref<Object> origin, Vec2 size, Ref<Object> lockedTarget);
/// The nearest unit in the box on the side that `origin` faces, if any.
Ref<Object> CheckClosestEnemy(int facing, Ref<Object> origin, Vec2 size, LayerMask enemyLayer,
                              const FactionTagFilter& factionTagFilter, const std::vector<Ref<Tag>>& targetTags);
/// Whether the way is clear and there is room to stand in front of the target.
bool CheckRayPass(Ref<Object> source, Vec2 origin, Vec2 direction, LayerMask obstacleMask, Ref<Object> lockedTarget);

}  // namespace CombatLerpCheck
}  // namespace tt
