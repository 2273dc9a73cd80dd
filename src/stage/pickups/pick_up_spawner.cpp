/*
 * Keeps one randomly drawn pickup in place. OnFrame counts down and starts a spawn while no item
 * stands and none is on its way, and the item's OnPicked empties the slot and restarts the
 * countdown.
 */
#include "stage/pickups/pick_up_spawner.h"

#include "stage/pickups/pick_up_item.h"

namespace tt {

TT_REGISTER(PickUpSpawner)

void PickUpSpawner::OnFrame() {
    if (_spawning.IsRunning() || _spawnedItem) return;
    // The timer begins at zero, so the first item doesn't wait for _timeSpawn.
    if (_currentTimeSpawn > 0) {
        _currentTimeSpawn -= Time::Delta();
    } else {
        SpawnItem();
    }
}

void PickUpSpawner::SpawnItem() { _spawning = Start(SpawnAfterDelay()); }

Routine PickUpSpawner::SpawnAfterDelay() {
    co_await Seconds(_delayItemToSpawnAnimation);
    const Ref<Object> item = DrawItem();
    // The timer is left as it was, so OnFrame tries again.
    if (!item) co_return;
    _spawnedItem = Instantiate(item, _spawnPoint->Position())->Get<PickUpItem>();
    if (_spawnedItem) _spawnedItem->OnPicked.Add(this, &PickUpSpawner::PickUp_OnPicked);
}

Ref<Object> PickUpSpawner::DrawItem() const {
    int totalSpawnChance = 0;
    for (const PickUpItemSpawnData& entry : _pickUpItemSpawnDatas) totalSpawnChance += entry.spawnChance;

    int draw = Random::Range(0, totalSpawnChance);
    for (const PickUpItemSpawnData& entry : _pickUpItemSpawnDatas) {
        // With weights 1 and 3, a draw of 0 picks the first entry, and 1 to 3 the second.
        draw -= entry.spawnChance;
        if (draw < 0) return entry.item;
    }
    return {};
}

void PickUpSpawner::PickUp_OnPicked() {
    _spawnedItem = nullptr;
    _currentTimeSpawn = _timeSpawn;
}

void PickUpSpawner::Check(Problems& problems) const {
    problems.Require(_spawnPoint.WasSet(), "needs a spawnPoint");
    for (const PickUpItemSpawnData& entry : _pickUpItemSpawnDatas) {
        problems.Require(entry.item && entry.item->Get<PickUpItem>(),
                         "every item needs a PickUpItem, or it would be spawned without end");
    }
}

}  // namespace tt
