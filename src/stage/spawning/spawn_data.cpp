/*
 * Validates spawn assets and answers lookups on them: a group's tag and total cost, and the data
 * that belongs to a unit template.
 */
#include "stage/spawning/spawn_data.h"

#include "characters/fighters/character_main_controller.h"
#include "core/targeting/tag.h"

namespace tt {

TT_REGISTER(UnitSpawnData)
TT_REGISTER(SpawnGroupData)
TT_REGISTER(SpawnerPackData)
TT_REGISTER(SpawnerDataControll)

void UnitSpawnData::Check(Problems& problems) const {
    problems.Require(unitPrefab && unitPrefab->Get<CharacterMainController>(), "unitPrefab must be a fighter");
    problems.Require(unitTag.WasSet(), "needs a unitTag");
}

// An empty group yields no tag, as calling front on an empty vector is undefined.
Ref<Tag> SpawnGroupData::GroupTag() const { return spawnDatas.empty() ? nullptr : spawnDatas.front()->unitTag; }

// Two units worth 1 and one worth 3 total 5; an empty group totals 0.
int SpawnGroupData::TotalSpawnValue() const {
    int total = 0;
    for (const Ref<UnitSpawnData>& unit : spawnDatas) total += unit->spawnValue;
    return total;
}

void SpawnGroupData::Check(Problems& problems) const {
    problems.Require(!spawnDatas.empty(), "needs a unit");
    problems.Require(tier >= 0 && tier <= 5, "no difficulty draws tier {}", tier);
}

Ref<UnitSpawnData> SpawnerDataControll::GetUnitSpawn(Ref<Object> unitTemplate) const {
    for (const Ref<UnitSpawnData>& data : unitSpawnDatas) {
        // The first entry wins when two share a prefab.
        if (data->unitPrefab == unitTemplate) return data;
    }
    return {};
}

}  // namespace tt
