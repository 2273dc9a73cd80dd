#pragma once

#include "core/game_types.h"
#include "core/singleton.h"
#include "engine/core.h"

#include <vector>

namespace tt {

class Tag;

BOOST_DEFINE_ENUM_CLASS(DinoType, Mob, Elite)

/// One kind of unit that nests release.
class UnitSpawnData : public Asset {
public:
    DinoType dinoType = DinoType::Mob;
    Ref<Object> unitPrefab;
    int spawnValue = 1;  ///< What it takes of a director's budget while it lives.
    Ref<Tag> unitTag;

    void Check(Problems& problems) const override;

    TT_DESCRIBE(UnitSpawnData, Asset, dinoType, unitPrefab, spawnValue, unitTag)
};

/// Units that are released together.
class SpawnGroupData : public Asset {
public:
    DinoType dinoType = DinoType::Mob;
    std::vector<Ref<UnitSpawnData>> spawnDatas;
    int tier = 0;        ///< 0 to 5. Each difficulty draws from a few tiers only.
    int addToQueue = 1;  ///< Its number of entries in a pool.

    /// The tag of the first unit, which decides the nests that the group comes from.
    Ref<Tag> GroupTag() const;
    int TotalSpawnValue() const;

    void Check(Problems& problems) const override;

    TT_DESCRIBE(SpawnGroupData, Asset, dinoType, spawnDatas, tier, addToQueue)
};

/// The groups that a section may draw from.
class SpawnerPackData : public Asset {
public:
    std::vector<Ref<SpawnGroupData>> spawnerGroupData;

    TT_DESCRIBE(SpawnerPackData, Asset, spawnerGroupData)
};

/// Lists every UnitSpawnData.
class SpawnerDataControll : public DataAssetSingleton<SpawnerDataControll> {
public:
    std::vector<Ref<UnitSpawnData>> unitSpawnDatas;

    /// Empty for a template that no nest releases.
    Ref<UnitSpawnData> GetUnitSpawn(Ref<Object> unitTemplate) const;

    TT_DESCRIBE(SpawnerDataControll, Asset, unitSpawnDatas)
};

/// A unit together with its points.
class SpawnedUnit {
public:
    SpawnedUnit(Ref<Object> unitObject, int unitPoint) : _unitObject(unitObject), _unitPoint(unitPoint) {}

    Ref<Object> UnitObject() const { return _unitObject; }
    int UnitPoint() const { return _unitPoint; }

private:
    Ref<Object> _unitObject;
    int _unitPoint;
};

/// What the attacks of released units lunge toward.
struct LayerMaskSpawnHelper {
    LayerMask enemyFactionCombatMask;

    TT_RECORD(LayerMaskSpawnHelper, enemyFactionCombatMask)
};

}  // namespace tt
