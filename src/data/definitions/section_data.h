#pragma once

#include "core/game_types.h"
#include "engine/core.h"

namespace tt {

class SpawnerPackData;
struct Objective;

/// What a section's caption says.
struct ObjectivesInfo {
    ObjectiveContentType type{};
    int variableAmount = 0;  ///< A count, seconds or a distance, by type.
    int variableAmount2 = 0;
    std::string bosName;

    TT_RECORD(ObjectivesInfo, type, variableAmount, variableAmount2, bosName)
};

struct PresetUnit {
    Ref<Object> unit;
    Vec3 position;

    TT_RECORD(PresetUnit, unit, position)
};

/// A stretch of a stage: a row of chunks, who turns up there, and what wins or loses it.
class SectionData : public Asset {
public:
    bool isPrimaryMission = false;
    std::vector<Ref<Object>> chunk;  ///< Left to right.
    /// Generated sections only: where their spawner sets lie in the mission generator's table.
    std::vector<int> spawnerSetDataIndex;
    ObjectivesInfo info;
    ObjectiveType winObjectiveType = ObjectiveType::And;
    std::vector<Shared<Objective>> winObjectives;
    std::vector<PresetUnit> presetUnits;
    std::vector<Ref<Object>> unitToDefeat;
    ObjectiveType loseObjectiveType = ObjectiveType::And;
    std::vector<Shared<Objective>> loseObjectives;
    std::vector<Ref<Object>> unitToProtect;

    const std::vector<Ref<SpawnerPackData>>& SpawnerSetDatas() const { return spawnerSetDatas; }
    void SetSpawnerSetDatas(std::vector<Ref<SpawnerPackData>> packs) { spawnerSetDatas = std::move(packs); }
    bool IsSpawnedUnitActivelySearching() const { return isSpawnedUnitActivelySearching; }
    void SetIsSpawnedUnitActivelySearching(bool searching) { isSpawnedUnitActivelySearching = searching; }
    bool UseSpawner() const { return useSpawner; }
    void SetUseSpawner(bool use) { useSpawner = use; }

    void Check(Problems& problems) const override;

private:
    std::vector<Ref<SpawnerPackData>> spawnerSetDatas;
    bool isSpawnedUnitActivelySearching = false;
    bool useSpawner = false;

    TT_DESCRIBE(SectionData, Asset, isPrimaryMission, chunk, spawnerSetDatas, isSpawnedUnitActivelySearching,
                useSpawner, info, winObjectiveType, winObjectives, presetUnits, unitToDefeat, loseObjectiveType,
                loseObjectives, unitToProtect)
};

}  // namespace tt
