#pragma once

#include "core/game_types.h"
#include "engine/core.h"
#include "stage/spawning/spawn_data.h"

#include <string>
#include <vector>

namespace tt {

class Building;
class CharacterMainController;
class ObjectVisual;
class SectionBase;
class UnitBase;

/// A released unit and what it takes of the director's budget.
struct MobObject {
    int spawnValue = 0;
    Ref<Object> dino;
};

/// What a nest tells the director when it asks for a group.
struct SpawnRequest {
    Ref<Tag> spawnTag;
    Ref<Object> spawnPoint;
    std::string effectName;
    std::vector<Ref<ObjectVisual>> objectVisuals;  ///< They heave when elites come out.
    LayerMaskSpawnHelper layerMask;
    Faction unitFaction = Faction::Enemy;
    float spawnExpandDuration = 0;
};

/// The director of one section. It keeps the register of live units, announcing each arrival and death, and decides
/// what the nests release: mobs and elites in turn, drawn from shuffled pools, under the difficulty's caps.
class SpawnerController : public Component {
public:
    Event<Difficulty> OnCurrentDifficultyChanged;

    /// Arms the director. One that was never armed only keeps the register.
    void Initiate(int sectionIndex, Difficulty difficulty, bool isActiveSpawnerActivelySearching,
                  const std::vector<Ref<SpawnerPackData>>& spawnerPackDatas, const std::vector<EnemyType>& spawnTypes,
                  Ref<SectionBase> sectionBase);
    bool IsActive() const { return _isActive; }
    void SetActive(bool active) { _isActive = active; }
    Difficulty CurrentDifficulty() const { return _currentDifficulty; }
    void SetCurrentDifficulty(Difficulty difficulty);

    // Spawning

    void SpawnEnemy(const SpawnRequest& request);
    /// Whose turn it is: the mobs' when true.
    bool AlreadySpawnElite() const { return _alreadySpawnElite; }
    bool HasElite() const { return !_eliteSpawnGroupDataPooler.empty(); }
    /// Each kind of unit that its pools may release, once.
    std::vector<Ref<Object>> UnitsInPools() const;
    void UpdatePooler(DinoType dinoType, const std::vector<EnemyType>& spawnTypes);
    void UpdateMobPooler(const std::vector<EnemyType>& spawnTypes) { UpdatePooler(DinoType::Mob, spawnTypes); }
    void UpdateElitePooler(const std::vector<EnemyType>& spawnTypes) { UpdatePooler(DinoType::Elite, spawnTypes); }
    Ref<SpawnGroupData> GetGroupOfMob(Ref<Tag> spawnTag) { return DrawGroup(DinoType::Mob, spawnTag); }
    Ref<SpawnGroupData> GetGroupOfElite(Ref<Tag> spawnTag) { return DrawGroup(DinoType::Elite, spawnTag); }

    Ref<Object> SpawnSpecificUnitToDefeat(Ref<Object> unit, Vec3 position, Vec3 angles, Ref<Object> parent);
    /// A target made from spawn data counts against the caps, as an elite.
    Ref<Object> SpawnSpecificUnitToDefeat(Ref<UnitSpawnData> data, Vec3 position, Vec3 angles, Ref<Object> parent);
    Ref<Object> SpawnSpecificUnitToProtect(Ref<Object> unit, Vec3 position, Vec3 angles, Ref<Object> parent);
    Ref<Object> SpawnSpecificUnitToProtect(Ref<UnitSpawnData> data, Vec3 position, Vec3 angles, Ref<Object> parent);
    Ref<Object> SpawnAlly(Ref<Object> unit, Vec3 position, Vec3 angles = {}, Ref<Object> parent = {});
    void ClearAlliesWithNoReference();
    /// Tunes a fighter that the computer may play in a local versus match.
    void SetAIOnPlayer(Ref<Object> player) const;

    // The register

    void CharacterRegister(Ref<CharacterMainController> unit);
    void CharacterUnRegister(Ref<CharacterMainController> unit);
    void BuildingRegister(Ref<Building> building);
    /// Null unless this director released the unit. Do not keep the pointer.
    const MobObject* GetMobObject(Ref<Object> obj, UnitType type) const;

    const std::vector<Ref<Object>>& MobAllies() const { return _mobAllies; }
    const std::vector<Ref<Object>>& EnemyBosses() const { return _enemyBosses; }
    const std::vector<Ref<Object>>& EnemyBuildings() const { return _enemyBuildings; }
    const std::vector<MobObject>& EnemyMobs() const { return _enemyMobs; }
    const std::vector<MobObject>& EnemyElites() const { return _enemyElites; }
    int MobAllyCount() const { return static_cast<int>(_mobAllies.size()); }
    int EnemyBossCount() const { return static_cast<int>(_enemyBosses.size()); }
    int EnemyBuildingCount() const { return static_cast<int>(_enemyBuildings.size()); }
    int EnemyMobCount() const { return static_cast<int>(_enemyMobs.size()); }
    int EnemyEliteCount() const { return static_cast<int>(_enemyElites.size()); }
    int EnemyMobSpawnValue() const;
    int EnemyEliteSpawnValue() const;
    int CurrentEnemyCounter() const { return EnemyBossCount() + EnemyEliteCount() + EnemyMobCount(); }
    int CurrentEnemyValue() const { return EnemyEliteSpawnValue() + EnemyMobSpawnValue(); }
    int AlliesKilled() const { return _alliesKilled; }
    void SetAlliesKilled(int count) { _alliesKilled = count; }
    int EnemiesKilled() const { return _enemiesKilled; }
    void SetEnemiesKilled(int count) { _enemiesKilled = count; }

protected:
    void OnEnable() override;
    void OnFrame() override;

private:
    struct Caps {
        int maxDinos = 0;
        int maxMobs = 0;
        int maxValues = 0;
        int maxElites = 0;
        std::vector<int> tiersRange;
    };

    static Caps CapsFor(Difficulty difficulty);
    std::vector<Ref<SpawnGroupData>>& PoolOf(DinoType dinoType);
    Ref<SpawnGroupData> DrawGroup(DinoType dinoType, Ref<Tag> spawnTag);
    void Release(const SpawnGroupData& group, const SpawnRequest& request, std::vector<MobObject>& into);
    void Enlist(Ref<Object> unit, const SpawnRequest& request) const;
    void ListCleaner();

    void RegisterEnemy(Ref<Object> unit, UnitType type);
    void RegisterFriend(Ref<Object> unit, UnitType type);
    void UnRegisterEnemy(Ref<Object> unit, UnitType type);
    void UnRegisterFriend(Ref<Object> unit, UnitType type);
    void CountLostAlly() { ++_alliesKilled; }
    void CountKill(Ref<Object> unit);
    void Building_OnDie(Ref<Object> building);

    bool _isActive = false;
    bool _alreadySpawnElite = true;
    int _sectionIndex = 0;
    Ref<SectionBase> _sectionBase;
    std::vector<EnemyType> _currentSpawnTypes;
    Difficulty _currentDifficulty = Difficulty::None;
    Caps _caps;
    bool _isActiveSpawnerActivelySearching = false;
    std::vector<Ref<SpawnGroupData>> _allSpawnGroupDatas;
    std::vector<Ref<SpawnGroupData>> _mobSpawnGroupDataPooler;
    std::vector<Ref<SpawnGroupData>> _eliteSpawnGroupDataPooler;

    std::vector<Ref<Object>> _mobAllies;
    std::vector<Ref<Object>> _enemyBosses;
    std::vector<Ref<Object>> _enemyBuildings;
    std::vector<MobObject> _enemyMobs;
    std::vector<MobObject> _enemyElites;
    int _alliesKilled = 0;
    int _enemiesKilled = 0;
    bool _isRefreshed = false;

    TT_DESCRIBE(SpawnerController, Component, OnCurrentDifficultyChanged)
};

}  // namespace tt
