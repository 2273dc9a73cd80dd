/*
 * Registers the spawn marker, a plain data component, with the engine.
 */
#include "stage/spawning/spawn_point_in_arena.h"

namespace tt {

TT_REGISTER(SpawnPointInArena)

}  // namespace tt
