/*
 * Registers the CharacterEnemyType component and adds no behaviour of its own.
 */
#include "characters/fighters/character_enemy_type.h"

namespace tt {

TT_REGISTER(CharacterEnemyType)

}  // namespace tt
