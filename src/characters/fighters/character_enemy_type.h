#pragma once

#include "core/game_types.h"
#include "engine/core.h"

namespace tt {

/// Says which family of creatures a fighter belongs to.
class CharacterEnemyType : public Component {
public:
    EnemyType enemyType = EnemyType::Carnivore;

    EnemyType GetEnemyType() const { return enemyType; }

    TT_DESCRIBE(CharacterEnemyType, Component, enemyType)
};

}  // namespace tt
