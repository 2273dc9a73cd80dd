/*
 * Checks that a section has chunks that carry their ChunkData, spawner packs if it uses the
 * spawner, and a way to lose the units it protects.
 */
#include "data/definitions/section_data.h"

#include "stage/chunk_data.h"
#include "stage/objectives/objective.h"
#include "stage/spawning/spawn_data.h"

namespace tt {
namespace {

// Empty entries are passed over, and one matching objective is enough; an empty list gives false.
bool CountsSpecificUnits(const std::vector<Shared<Objective>>& objectives) {
    return std::ranges::any_of(objectives, [](const Shared<Objective>& objective) {
        return objective && objective->condition == ObjectiveCondition::SpecificUnit;
    });
}

}  // namespace

TT_REGISTER(SectionData)

void SectionData::Check(Problems& problems) const {
    problems.Require(!chunk.empty(), "needs a chunk");
    for (const Ref<Object>& piece : chunk) {
        problems.Require(piece && piece->Get<ChunkData>(), "every chunk needs a ChunkData on its root");
    }
    problems.Require(!useSpawner || !spawnerSetDatas.empty(), "useSpawner needs spawnerSetDatas");
    problems.Require(unitToProtect.empty() || CountsSpecificUnits(loseObjectives),
                     "unitToProtect needs a SpecificUnit lose objective");
}

}  // namespace tt
