#pragma once

#include "core/game_types.h"
#include "engine/core.h"
#include "stage/spawning/spawn_data.h"

#include <vector>

namespace tt {

class ObjectVisual;
class SpawnerController;

/// A nest's look for one type of enemy.
struct UnitSpawnerAppearance {
    EnemyType spawnType = EnemyType::Carnivore;
    Ref<Object> obj;

    TT_RECORD(UnitSpawnerAppearance, spawnType, obj)
};

/// A nest. Every few seconds it asks the section's director for a group; the director decides whether one comes.
class UnitSpawner : public Component {
public:
    EnemyType SpawnType() const { return _spawnType; }
    void SetSpawnType(EnemyType type);
    Faction SpawnerFaction() const { return _spawnerFaction; }
    Ref<Tag> MyTag() const { return _spawnerTag; }
    bool CanSpawn() const { return !_wait.IsRunning(); }
    void AskToSpawn();

    void Check(Problems& problems) const override;

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    void OnSpawnTypeChanged(EnemyType type);
    void Follow(Ref<SpawnerController> director) { _currentSpawnerController = director; }
    Routine WaitAndAsk();

    bool _isDinoHQ = false;  ///< Placed as an objective unit, after its section has begun.
    std::vector<Ref<ObjectVisual>> _spawnerVisuals;
    Ref<Object> _spawnEffect;
    Ref<Object> _spawnPoint;
    LayerMaskSpawnHelper _layerMaskSpawn;
    float _spawnExpandDuration = 0.3f;  ///< Seconds in which released units grow to their size.
    std::vector<UnitSpawnerAppearance> _appearances;
    EnemyType _spawnType = EnemyType::Carnivore;
    Faction _spawnerFaction = Faction::Enemy;

    Ref<SpawnerController> _currentSpawnerController;
    Ref<Tag> _spawnerTag;
    int _shortestWait = 0;  ///< Seconds. A wait is this long, or one second longer.
    RoutineHandle _wait;

    TT_DESCRIBE(UnitSpawner, Component, _isDinoHQ, _spawnerVisuals, _spawnEffect, _spawnPoint, _layerMaskSpawn,
                _spawnExpandDuration, _appearances, _spawnType, _spawnerFaction)
};

}  // namespace tt
