#pragma once

#include "core/game_types.h"
#include "engine/core.h"

#include <vector>

namespace tt {

class DamagingBoundary;
class SpawnPointInArena;
class UnitSpawner;

/// One stretch of a stage. Chunks are chained from left to right: each starts at the end point of the one before.
/// The left walls carry one too, for its end point alone.
class ChunkData : public Component {
public:
    Ref<SpawnPointInArena> playerSpawnInitialize;  ///< Read on the stage's first chunk.
    Ref<Object> playerMoveSectionFinishPoint;      ///< Where the walk into a section ends; read on its first chunk.
    Ref<Object> endPoint;
    std::vector<Ref<UnitSpawner>> unitSpawners;
    std::vector<ObjectiveModeType> canUsedOnGameModes;  ///< The missions that may draw this chunk.
    Ref<DamagingBoundary> damagingBoundary;
    float highestY = 0;  ///< The ceiling, from the end point.
    float lowestY = 0;   ///< The floor, from the end point.
    bool useForDuel = false;
    Ref<Object> objMid;  ///< What the camera centres on in a duel.
    float minOrthoSize = 10;
    float maxOrthoSize = 14;

    bool UseForDuel() const { return useForDuel; }

    void Check(Problems& problems) const override;

    TT_DESCRIBE(ChunkData, Component, playerSpawnInitialize, playerMoveSectionFinishPoint, endPoint, unitSpawners,
                canUsedOnGameModes, damagingBoundary, highestY, lowestY, useForDuel, objMid, minOrthoSize, maxOrthoSize)
};

}  // namespace tt
