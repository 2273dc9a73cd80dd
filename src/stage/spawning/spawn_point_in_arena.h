#pragma once

#include "engine/core.h"

namespace tt {

BOOST_DEFINE_ENUM_CLASS(SpawnPointType, PlayerNormal, Allies, CivillianToProtect, EnemyToDefeat, BuildingToDestroy,
                        BuildingToProtect, EscapePoint)

/// Marks where in a chunk the hero, an objective unit or the way out is placed.
class SpawnPointInArena : public Component {
public:
    SpawnPointType spawnType = SpawnPointType::PlayerNormal;

    TT_DESCRIBE(SpawnPointInArena, Component, spawnType)
};

}  // namespace tt
