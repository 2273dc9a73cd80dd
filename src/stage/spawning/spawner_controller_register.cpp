/*
 * Follows units as they come and go and tells the rest of the game about it. CharacterRegister and
 * CharacterUnRegister sort a unit by faction and type and pass it to a helper that updates lists,
 * raises RuntimeData events and handles HUD markers as its kind requires. Enemy mobs and elites
 * are announced but not listed here, since their entries carry a spawn value that registration
 * does not know. Buildings enter through BuildingRegister and leave when their own death event
 * fires. The kill counts hang on the RuntimeData events that OnEnable subscribes to.
 */
#include "characters/fighters/character_main_controller.h"
#include "characters/units/stats.h"
#include "characters/units/unit_base.h"
#include "core/utils/list_utils.h"
#include "data/state/runtime_data.h"
#include "match/game_manager.h"
#include "match/hud/hud_arena.h"
#include "match/hud/objectives/hud_objectives.h"
#include "match/hud/world/out_screen_indicator.h"
#include "stage/level.h"
#include "stage/objectives/specified_unit.h"
#include "stage/props/building.h"
#include "stage/spawning/spawner_controller.h"

// The director's register of live units.

namespace tt {
namespace {

Ref<OutScreenIndicator> Markers() {
    // Null when there is no HUD, in which case Mark and Unmark do nothing.
    const Ref<HUD_Arena> hud = HUD_Arena::Instance();
    return hud ? hud->indicators : nullptr;
}

void Mark(Ref<Object> unit, std::string_view kind) {
    if (const Ref<OutScreenIndicator> markers = Markers()) markers->AddTarget(unit, kind);
}

void Unmark(Ref<Object> unit) {
    if (const Ref<OutScreenIndicator> markers = Markers()) markers->RemoveTarget(unit);
}

bool IsTarget(Ref<Object> unit) {
    // A unit is a target only if a SpecifiedUnit in the current section already lists it. One that
    // registers before it is listed gets the marker of a common enemy.
    const Ref<Level> level = Level::Instance();
    const Ref<Object> section = level ? level->CurrentSection() : nullptr;
    return section && std::ranges::any_of(section->GetAllInChildren<SpecifiedUnit>(), [&](Ref<SpecifiedUnit> holder) {
               return ListUtils::Contains(holder->specifiedUnits, unit);
           });
}

void Forget(std::vector<MobObject>& units, Ref<Object> unit) {
    std::erase_if(units, [&](const MobObject& entry) { return entry.dino == unit; });
}

}  // namespace

void SpawnerController::OnEnable() {
    const Ref<RuntimeData> runtime = RuntimeData::Instance();
    if (!runtime) return Log::Warning("Runtime not exist!!");
    // Every enabling listens once more and nothing stops listening, so a kill is worth more time on a stage of
    // several sections. The stages' timers are tuned to that.
    runtime->OnMobAlliesUnRegistered.Add(this, &SpawnerController::CountLostAlly);
    // RuntimeData is shared, so this director also counts deaths that another one announced.
    // Enabled twice, it adds 2 to _enemiesKilled for one kill and calls for the time change twice.
    runtime->OnEnemyBossesUnRegistered.Add(this, &SpawnerController::CountKill);
    runtime->OnEnemyMobsUnRegistered.Add(this, &SpawnerController::CountKill);
    runtime->OnEnemyElitesUnRegistered.Add(this, &SpawnerController::CountKill);
}

void SpawnerController::CountKill(Ref<Object> unit) {
    const Ref<Stats> stats = unit->Get<Stats>();
    // A unit without Stats is treated like one flagged as uncounted: no kill and no change of
    // time.
    if (!stats || stats->isNotCountAsEnemy) return;
    ++_enemiesKilled;
    if (const Ref<HUD_Objectives> hud = HUD_Objectives::Instance()) hud->TimeAdditionOrSubstraction();
}

void SpawnerController::CharacterRegister(Ref<CharacterMainController> unit) {
    // Once the game is over, new arrivals are ignored. CharacterUnRegister has no such check, so
    // departures still clear the lists.
    if (const Ref<GameManager> match = GameManager::Instance(); match && match->isGameOver) return;
    const UnitBase& base = *unit->Get<UnitBase>();
    if (base.unitFaction == Faction::Enemy) RegisterEnemy(unit->Owner(), base.type);
    if (base.unitFaction == Faction::Player) RegisterFriend(unit->Owner(), base.type);
}

void SpawnerController::CharacterUnRegister(Ref<CharacterMainController> unit) {
    if (!unit) return;
    // Faction and type are read afresh, so they must be what they were at registration. An enemy
    // boss that had changed to the player's side would stay in _enemyBosses.
    const UnitBase& base = *unit->Get<UnitBase>();
    if (base.unitFaction == Faction::Enemy) UnRegisterEnemy(unit->Owner(), base.type);
    if (base.unitFaction == Faction::Player) UnRegisterFriend(unit->Owner(), base.type);
}

void SpawnerController::RegisterEnemy(Ref<Object> unit, UnitType type) {
    RuntimeData& runtime = *RuntimeData::Instance();
    if (type == UnitType::Mob || type == UnitType::Elite) {
        (type == UnitType::Mob ? runtime.OnEnemyMobsRegistered : runtime.OnEnemyElitesRegistered).Raise(unit);
        Mark(unit, IsTarget(unit) ? "Defeat" : "Enemy");
    } else if (type == UnitType::Boss) {
        _enemyBosses.push_back(unit);
        runtime.OnEnemyBossesRegistered.Raise(unit);
        // In a versus match the boss is the second player and gets no marker.
        if (!runtime.isMultiplayerVersus) return Mark(unit, "Defeat");
        if (!GameManager::Instance()) return Log::Warning("Gamemanager unexist 2");
        GameManager::Instance()->SetSecondPlayer(unit);
    }
}

void SpawnerController::UnRegisterEnemy(Ref<Object> unit, UnitType type) {
    RuntimeData& runtime = *RuntimeData::Instance();
    // Both lists: a mob that was made a target is kept among the elites.
    Forget(_enemyMobs, unit);
    Forget(_enemyElites, unit);
    // The lists shrink before the events go out, so a listener that reads the counts no longer
    // finds the unit in them.
    std::erase(_enemyBosses, unit);
    if (type == UnitType::Mob) runtime.OnEnemyMobsUnRegistered.Raise(unit);
    if (type == UnitType::Elite) runtime.OnEnemyElitesUnRegistered.Raise(unit);
    if (type == UnitType::Boss) runtime.OnEnemyBossesUnRegistered.Raise(unit);
    Unmark(unit);
}

void SpawnerController::RegisterFriend(Ref<Object> unit, UnitType type) {
    if (type == UnitType::Boss) {
        if (!GameManager::Instance()) return Log::Warning("Gamemanager unexist 1");
        GameManager::Instance()->SetFirstPlayer(unit);
    } else if (type == UnitType::Mob || type == UnitType::Elite) {
        // A summoned ally is listed twice until it dies: SpawnAlly has added it already.
        _mobAllies.push_back(unit);
        RuntimeData::Instance()->OnMobAlliesRegistered.Raise(unit);
        if (unit->GetInParent<SpecifiedUnit>()) Mark(unit, "Protect");
    }
}

void SpawnerController::UnRegisterFriend(Ref<Object> unit, UnitType type) {
    if (type == UnitType::Boss) {
        RuntimeData::Instance()->OnPlayerUnRegistered.Raise(unit);
    } else if (type == UnitType::Mob || type == UnitType::Elite) {
        // erase removes every equal entry, so a summoned ally that was listed twice goes from 2
        // entries to 0 in one call.
        std::erase(_mobAllies, unit);
        RuntimeData::Instance()->OnMobAlliesUnRegistered.Raise(unit);
    }
}

void SpawnerController::BuildingRegister(Ref<Building> building) {
    RuntimeData& runtime = *RuntimeData::Instance();
    const Ref<Object> object = building->Owner();
    if (building->unitBase->unitFaction == Faction::Player) runtime.OnPlayerBuildingRegistered.Raise(object);
    if (building->unitBase->unitFaction != Faction::Enemy) return;

    _enemyBuildings.push_back(object);
    runtime.OnEnemyBuildingsRegistered.Raise(object);
    Mark(object, "Defeat");
    // Buildings have no unregister method here, so this handler takes its place. It raises no
    // RuntimeData event and adds no kill.
    building->unitBase->OnDie.Add(this, [this](Ref<Object> fallen, Vec2 /*force*/) { Building_OnDie(fallen); });
}

void SpawnerController::Building_OnDie(Ref<Object> building) {
    Unmark(building);
    std::erase(_enemyBuildings, building);
}

const MobObject* SpawnerController::GetMobObject(Ref<Object> obj, UnitType type) const {
    // Only these two kinds have entries with a spawn value. The type picks the list, so a mob kept
    // among the elites as a target is found by asking for Elite.
    if (type != UnitType::Mob && type != UnitType::Elite) return nullptr;
    return ListUtils::FindBy(type == UnitType::Mob ? _enemyMobs : _enemyElites, &MobObject::dino, obj);
}

}  // namespace tt
