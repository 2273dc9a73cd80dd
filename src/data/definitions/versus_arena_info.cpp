/*
 * Checks that an entry names an existing arena and one of its two stages: arena 5 allows stages 9
 * and 13.
 */
#include "data/definitions/versus_arena_info.h"

#include "core/game_types.h"

namespace tt {

TT_REGISTER(VersusArenaInfo)

void VersusArenaInfo::Check(Problems& problems) const {
    problems.Require(arenaIndex >= 0 && arenaIndex < kEnumCount<BGArena>, "there is no arena {}", arenaIndex);
    problems.Require(IsVersusStageOf(arenaIndex, stageIndex), "arena {} has no versus stage {}", arenaIndex,
                     stageIndex);
}

}  // namespace tt
