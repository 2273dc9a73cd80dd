#pragma once

#include "engine/core.h"

#include <vector>

namespace tt {

class PickUpItem;

struct PickUpItemSpawnData {
    Ref<Object> item;
    int spawnChance = 1;  ///< A weight.

    TT_RECORD(PickUpItemSpawnData, item, spawnChance)
};

/// Keeps one pickup on its spot, and replaces it a while after it is taken.
class PickUpSpawner : public Component {
public:
    /// Starts the next spawn now, whatever the timer says.
    void SpawnItem();
    void PickUp_OnPicked();

    void Check(Problems& problems) const override;

protected:
    void OnFrame() override;

private:
    Routine SpawnAfterDelay();
    Ref<Object> DrawItem() const;

    std::vector<PickUpItemSpawnData> _pickUpItemSpawnDatas;
    Ref<Object> _spawnPoint;
    float _timeSpawn = 15;
    float _delayItemToSpawnAnimation = 0;

    RoutineHandle _spawning;
    Ref<PickUpItem> _spawnedItem;
    float _currentTimeSpawn = 0;

    TT_DESCRIBE(PickUpSpawner, Component, _pickUpItemSpawnDatas, _spawnPoint, _timeSpawn, _delayItemToSpawnAnimation,
                SpawnItem)
};

}  // namespace tt
