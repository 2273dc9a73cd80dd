/*
 * Checks a chunk's references against its own object tree and reports each mismatch as a problem.
 */
#include "stage/chunk_data.h"

#include "match/camera/mid_follow.h"
#include "stage/boundaries/damaging_boundary.h"
#include "stage/spawning/spawn_point_in_arena.h"
#include "stage/spawning/unit_spawner.h"

namespace tt {

TT_REGISTER(ChunkData)

void ChunkData::Check(Problems& problems) const {
    problems.Require(endPoint.WasSet(), "needs an endPoint");
    problems.Require(unitSpawners.size() == Owner()->GetAllInChildren<UnitSpawner>().size(),
                     "unitSpawners must list every nest of the chunk");
    // Also holds when both are null, so a chunk without a hazard passes.
    problems.Require(damagingBoundary == GetInChildren<DamagingBoundary>(), "damagingBoundary must name the hazard");
    problems.Require(!useForDuel || (objMid && objMid->GetInParent<MidFollow>()),
                     "a duel chunk needs an objMid on or below a MidFollow");
    // Level walks the hero only towards positive x, and stops once he is within one unit of this
    // point.
    problems.Require(!playerMoveSectionFinishPoint || playerMoveSectionFinishPoint->Position().x > Position().x,
                     "the walk into the chunk must end to the right of its start");
}

}  // namespace tt
