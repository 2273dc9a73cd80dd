/*
 * Turns a nest's waiting into requests to the director. On a frame when the nest can spawn and its
 * director is active, OnFrame starts a routine that waits a few seconds and then calls AskToSpawn.
 * That call packs the nest's tag, spawn point, look and faction for SpawnEnemy. The director alone
 * decides what comes out, and the nest gets no answer.
 */
#include "stage/spawning/unit_spawner.h"

#include "core/targeting/tag_controll.h"
#include "data/definitions/stage_data.h"
#include "data/state/runtime_data.h"
#include "skills/projectiles/visuals/object_visual.h"
#include "stage/spawning/spawner_controller.h"
#include "stage/stage_generator.h"

namespace tt {
namespace {

/// Ultra waits as long as Easy: its pressure comes from its caps and its tiers.
int ShortestWaitOn(Difficulty difficulty) {
    return difficulty == Difficulty::Hard ? 2 : difficulty == Difficulty::Medium ? 3 : 4;
}

}  // namespace

TT_REGISTER(UnitSpawner)

void UnitSpawner::OnCreate() {
    const Ref<StageGenerator> builder = StageGenerator::Instance();
    if (!builder) return;
    const RuntimeData& runtime = *RuntimeData::Instance();
    builder->OnSectionChanged.Add(this, &UnitSpawner::Follow);
    _shortestWait = ShortestWaitOn(runtime.CurrentDifficulty);
    if (!_isDinoHQ) return;

    Follow(builder->CurrentSpawnController());
    // A headquarters keeps its own look, whatever comes out of it.
    const std::vector<EnemyType>& types = runtime.CurrentStageData()->enemyTypes;
    // Set directly, not through SetSpawnType, so OnSpawnTypeChanged does not run and the
    // appearances stay as they are.
    if (!types.empty()) _spawnType = types.front();
}

void UnitSpawner::SetSpawnType(EnemyType type) {
    _spawnType = type;
    OnSpawnTypeChanged(type);
}

void UnitSpawner::OnSpawnTypeChanged(EnemyType type) {
    for (const UnitSpawnerAppearance& look : _appearances) look.obj->SetActive(look.spawnType == type);
    _spawnerTag = TagControll::Instance()->GetEnemyType(type);
}

void UnitSpawner::OnFrame() {
    if (CanSpawn() && _currentSpawnerController && _currentSpawnerController->IsActive()) _wait = Start(WaitAndAsk());
}

Routine UnitSpawner::WaitAndAsk() {
    // The wait is drawn afresh for each request. On Hard the bounds are 2 and 4 seconds, on Easy 4
    // and 6.
    co_await Seconds(static_cast<float>(Random::Range(_shortestWait, _shortestWait + 2)));
    AskToSpawn();
}

void UnitSpawner::AskToSpawn() {
    // Checked again because the director may have gone during the wait. Whether it is still active
    // is tested in SpawnEnemy.
    if (!_currentSpawnerController) return;
    _currentSpawnerController->SpawnEnemy({.spawnTag = TagControll::Instance()->GetEnemyType(_spawnType),
                                           .spawnPoint = _spawnPoint,
                                           .effectName = _spawnEffect ? _spawnEffect->Name() : "",
                                           .objectVisuals = _spawnerVisuals,
                                           .layerMask = _layerMaskSpawn,
                                           .unitFaction = _spawnerFaction,
                                           .spawnExpandDuration = _spawnExpandDuration});
}

void UnitSpawner::Check(Problems& problems) const { problems.Require(_spawnPoint.WasSet(), "needs a spawnPoint"); }

}  // namespace tt
