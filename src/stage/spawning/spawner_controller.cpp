/*
 * Decides what a section's nests release and keeps the tally behind it. Initiate takes the
 * section's groups and difficulty, and UpdatePooler turns them into shuffled pools of mobs and
 * elites. SpawnEnemy then checks the caps, lets the two kinds take turns, draws a group that
 * carries the nest's tag and hands it to Release, which creates and lists the units and has Enlist
 * fit them to the nest. SpawnEnemy does nothing while the director is inactive, and Initiate does
 * not activate it. The lists are shared with the register, so a death there makes room here.
 */
#include "stage/spawning/spawner_controller.h"

#include "characters/fighters/character_combat.h"
#include "characters/fighters/character_main_controller.h"
#include "characters/fighters/presentation/character_visual.h"
#include "characters/units/unit_base.h"
#include "core/effect_pooler.h"
#include "core/targeting/tag_controll.h"
#include "core/utils/list_utils.h"
#include "data/definitions/stage_data.h"
#include "data/state/runtime_data.h"
#include "skills/projectiles/visuals/object_visual.h"
#include "stage/section_base.h"
#include "stage/spawning/unit_setup.h"

// What the director releases. Its register of live units is in spawner_controller_register.cpp.

namespace tt {
namespace {

constexpr float kCleanUpInterval = 2;
constexpr float kRowSpacing = 2;

/// A group stands in a row that grows to the left and to the right in turn.
float RowOffset(int index) {
    // Indices 0 to 4 give ranks 0, 1, 1, 2, 2 and so offsets 0, -2, 2, -4, 4: the first unit
    // stands on the spawn point itself.
    const int rank = (index + 1) / 2;
    return kRowSpacing * static_cast<float>(index % 2 == 1 ? -rank : rank);
}

int TotalValue(const std::vector<MobObject>& units) {
    int total = 0;
    for (const MobObject& unit : units) total += unit.spawnValue;
    return total;
}

const char* SortingLayerOf(Faction faction) {
    return faction == Faction::Enemy ? "Enemy" : faction == Faction::Player ? "player" : "Default";
}

}  // namespace

TT_REGISTER(SpawnerController)

SpawnerController::Caps SpawnerController::CapsFor(Difficulty difficulty) {
    // The fields run total, mobs, value, elites, tiers. On Ultra the total of 12 stops a request
    // before the 15 mobs are reached, so the mob cap does not bind there.
    constexpr int kMaxDinos = 12;
    switch (difficulty) {
        case Difficulty::Medium: return {kMaxDinos, 8, 12, 2, {1, 2, 3, 4}};
        case Difficulty::Hard: return {kMaxDinos, 12, 20, 4, {2, 3, 4, 5}};
        case Difficulty::Ultra: return {kMaxDinos, 15, 50, 8, {3, 4, 5}};
        case Difficulty::None:
            Log::Debug("{} don't have any skill setting, set to default", EnumName(difficulty));
            break;
        case Difficulty::Easy: break;
    }
    // Easy and None share these caps. With no room for elites, the elite turn in SpawnEnemy ends
    // without a release, so every second request that gets past the first check brings nothing.
    return {kMaxDinos, 6, 8, 0, {0, 1, 2}};
}

void SpawnerController::SetCurrentDifficulty(Difficulty difficulty) {
    // Only the caps change here. The pools keep the groups picked for the former tiers until
    // UpdatePooler runs again.
    _currentDifficulty = difficulty;
    _caps = CapsFor(difficulty);
    OnCurrentDifficultyChanged.Raise(difficulty);
}

void SpawnerController::Initiate(int sectionIndex, Difficulty difficulty, bool isActiveSpawnerActivelySearching,
                                 const std::vector<Ref<SpawnerPackData>>& spawnerPackDatas,
                                 const std::vector<EnemyType>& spawnTypes, Ref<SectionBase> sectionBase) {
    _sectionIndex = sectionIndex;
    // Must come before the pools are filled, because UpdatePooler filters by the tiers in _caps.
    // Listeners to the change run while the old pools and spawn types are still in place.
    SetCurrentDifficulty(difficulty);
    _sectionBase = sectionBase;
    _currentSpawnTypes = spawnTypes;
    _isActiveSpawnerActivelySearching = isActiveSpawnerActivelySearching;
    _alliesKilled = 0;
    _enemiesKilled = 0;
    _mobAllies.clear();
    _enemyMobs.clear();
    _enemyElites.clear();

    _allSpawnGroupDatas.clear();
    for (const Ref<SpawnerPackData>& pack : spawnerPackDatas) {
        std::ranges::copy(pack->spawnerGroupData, std::back_inserter(_allSpawnGroupDatas));
    }
    UpdateMobPooler(spawnTypes);
    UpdateElitePooler(spawnTypes);
}

std::vector<Ref<Object>> SpawnerController::UnitsInPools() const {
    std::vector<Ref<Object>> units;
    for (const auto* pool : {&_mobSpawnGroupDataPooler, &_eliteSpawnGroupDataPooler}) {
        for (const Ref<SpawnGroupData>& group : *pool) {
            for (const Ref<UnitSpawnData>& entry : group->spawnDatas) {
                if (entry && entry->unitPrefab && !ListUtils::Contains(units, entry->unitPrefab)) {
                    units.push_back(entry->unitPrefab);
                }
            }
        }
    }
    return units;
}

std::vector<Ref<SpawnGroupData>>& SpawnerController::PoolOf(DinoType dinoType) {
    return dinoType == DinoType::Mob ? _mobSpawnGroupDataPooler : _eliteSpawnGroupDataPooler;
}

void SpawnerController::UpdatePooler(DinoType dinoType, const std::vector<EnemyType>& spawnTypes) {
    std::vector<Ref<SpawnGroupData>>& pool = PoolOf(dinoType);
    pool.clear();
    for (const Ref<SpawnGroupData>& group : _allSpawnGroupDatas) {
        if (group->dinoType != dinoType || !ListUtils::Contains(_caps.tiersRange, group->tier)) continue;
        for (const EnemyType type : spawnTypes) {
            if (group->GroupTag() != TagControll::Instance()->GetEnemyType(type)) continue;
            // addToQueue is the group's weight: 3 puts in three copies, 0 leaves it out. A
            // negative value is raised to 0, since insert takes an unsigned count and would read
            // it as a huge one. The group is added for each matching entry, so a type listed twice
            // doubles the weight.
            pool.insert(pool.end(), std::max(group->addToQueue, 0), group);
        }
    }
    ListUtils::Shuffle(pool);
}

Ref<SpawnGroupData> SpawnerController::DrawGroup(DinoType dinoType, Ref<Tag> spawnTag) {
    std::vector<Ref<SpawnGroupData>>& pool = PoolOf(dinoType);
    // Only an empty pool is refilled, so every type of enemy in it needs a nest that draws it out.
    if (pool.empty()) {
        // The refill serves a later request; this one gets nothing.
        UpdatePooler(dinoType, _currentSpawnTypes);
        return {};
    }
    const auto last =
        std::find_if(pool.rbegin(), pool.rend(), [&](auto group) { return group->GroupTag() == spawnTag; });
    if (last == pool.rend()) return {};
    // Copied out first, because the erase invalidates the iterator. The search runs from the back
    // while the erase takes the first copy: A, B, A with A's tag leaves B, A. Either way one copy
    // fewer remains.
    const Ref<SpawnGroupData> group = *last;
    pool.erase(std::ranges::find(pool, group));
    return group;
}

void SpawnerController::SpawnEnemy(const SpawnRequest& request) {
    // A refusal here does not use up the turn, while one further down does. The caps are tested
    // without regard to the size of the group to come, so a release can overshoot: on Easy, 5 mobs
    // worth 1 each and a group of 3 make 8 against a cap of 6.
    if (!_isActive || CurrentEnemyCounter() >= _caps.maxDinos || CurrentEnemyValue() >= _caps.maxValues) return;

    // exchange returns the old flag and flips it. The flag starts true, so the first request goes
    // to the mobs, the second to the elites, and so on.
    const bool isMobTurn = std::exchange(_alreadySpawnElite, !_alreadySpawnElite);
    if (isMobTurn) {
        if (EnemyMobCount() >= _caps.maxMobs) return;
        if (const Ref<SpawnGroupData> group = GetGroupOfMob(request.spawnTag)) Release(*group, request, _enemyMobs);
        return;
    }

    // An empty elite pool ends the turn here, before DrawGroup could refill it, so this path does
    // not restock elites.
    if (!HasElite() || EnemyEliteCount() >= _caps.maxElites) return;
    const Ref<SpawnGroupData> group = GetGroupOfElite(request.spawnTag);
    if (!group) return;
    for (const Ref<ObjectVisual>& visual : request.objectVisuals) {
        if (visual) visual->TriggerAction();
    }
    Release(*group, request, _enemyElites);
}

void SpawnerController::Release(const SpawnGroupData& group, const SpawnRequest& request,
                                std::vector<MobObject>& into) {
    for (int i = 0; i < std::ssize(group.spawnDatas); ++i) {
        const UnitSpawnData& entry = *group.spawnDatas[i];
        const Vec3 position = request.spawnPoint->Position() + Vec3(RowOffset(i), 0, 0);
        const Ref<Object> unit =
            Instantiate(entry.unitPrefab, position, _sectionBase->specifiedUnitDefeat, entry.unitPrefab->Angles());
        // Listed at once, so that the next request already meets the caps with this unit in them.
        // RegisterEnemy announces mobs and elites but does not list them.
        into.push_back({entry.spawnValue, unit});
        if (const Ref<EffectPooler> pool = EffectPooler::Instance()) pool->Generate(request.effectName, position);
        Enlist(unit, request);
    }
}

void SpawnerController::Enlist(Ref<Object> unit, const SpawnRequest& request) const {
    UnitSetup::ApplyDifficulty(unit);
    unit->SetLayer(Layer::Named("Enemy"));
    // The nest's faction only decides how the unit is drawn and what it lunges at.
    unit->Get<UnitBase>()->unitFaction = Faction::Enemy;

    CharacterMainController& hub = *unit->Get<CharacterMainController>();
    hub.UpdateUnitColliderLayer();
    UnitSetup::SetSearching(unit, _isActiveSpawnerActivelySearching);
    hub.combat->targetChainLerpLayer =
        request.unitFaction == Faction::None ? LayerMask() : request.layerMask.enemyFactionCombatMask;
    hub.charVisual->SetBodySortingGroup(SortingLayerOf(request.unitFaction), false);
    hub.charVisual->ExpandZeroToNormal(request.spawnExpandDuration);
}

Ref<Object> SpawnerController::SpawnSpecificUnitToDefeat(Ref<Object> unit, Vec3 position, Vec3 angles,
                                                         Ref<Object> parent) {
    return Instantiate(unit, position, parent, angles);
}

Ref<Object> SpawnerController::SpawnSpecificUnitToDefeat(Ref<UnitSpawnData> data, Vec3 position, Vec3 angles,
                                                         Ref<Object> parent) {
    const Ref<Object> unit = Instantiate(data->unitPrefab, position, parent, angles);
    _enemyElites.push_back({data->spawnValue, unit});
    return unit;
}

Ref<Object> SpawnerController::SpawnSpecificUnitToProtect(Ref<Object> unit, Vec3 position, Vec3 angles,
                                                          Ref<Object> parent) {
    return Instantiate(unit, position, parent, angles);
}

Ref<Object> SpawnerController::SpawnSpecificUnitToProtect(Ref<UnitSpawnData> data, Vec3 position, Vec3 angles,
                                                          Ref<Object> parent) {
    return Instantiate(data->unitPrefab, position, parent, angles);
}

Ref<Object> SpawnerController::SpawnAlly(Ref<Object> unit, Vec3 position, Vec3 angles, Ref<Object> parent) {
    // ListCleaner sweeps only the enemy lists, so allies whose reference has gone null are dropped
    // here before the new one is added.
    ClearAlliesWithNoReference();
    const Ref<Object> ally = Instantiate(unit, position, parent ? parent : nullptr, angles);
    _mobAllies.push_back(ally);
    return ally;
}

void SpawnerController::ClearAlliesWithNoReference() {
    std::erase_if(_mobAllies, [](const Ref<Object>& ally) { return !ally; });
}

void SpawnerController::SetAIOnPlayer(Ref<Object> player) const {
    const RuntimeData& runtime = *RuntimeData::Instance();
    if (!runtime.isMultiplayerVersus) return;
    UnitSetup::SetSearching(player,
                            runtime.CurrentStageData()->sections.at(_sectionIndex)->IsSpawnedUnitActivelySearching());
    UnitSetup::ApplyDifficulty(player);
}

int SpawnerController::EnemyMobSpawnValue() const { return TotalValue(_enemyMobs); }

int SpawnerController::EnemyEliteSpawnValue() const { return TotalValue(_enemyElites); }

void SpawnerController::OnFrame() {
    // The first frame sweeps and raises the flag; later frames return at once until the timer
    // lowers it 2 seconds on. Without the sweep, a null entry would keep its place and its value
    // under the caps.
    if (std::exchange(_isRefreshed, true)) return;
    ListCleaner();
    CallAfter(kCleanUpInterval, [this] { _isRefreshed = false; });
}

void SpawnerController::ListCleaner() {
    const auto isGone = [](const MobObject& unit) { return !unit.dino; };
    std::erase_if(_enemyMobs, isGone);
    std::erase_if(_enemyElites, isGone);
}

}  // namespace tt
