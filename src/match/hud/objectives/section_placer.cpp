/*
 * Furnishes one section of the stage. The constructor turns the spawn markers of the first chunk
 * into world positions grouped by kind, and the placing methods put units or an exit there.
 * PlaceTarget and PlaceProtected let the current spawn controller create the unit, adjust it if it
 * has a CharacterMainController, and hand it to the section's SpecifiedUnit group. Preset units
 * take neither step: they are instantiated directly, at positions stored in the section data.
 */
#include "match/hud/objectives/section_placer.h"

#include "characters/fighters/character_combat.h"
#include "characters/fighters/character_component.h"
#include "characters/fighters/character_main_controller.h"
#include "characters/fighters/presentation/character_visual.h"
#include "characters/fighters/presentation/character_world_health_bar_generator.h"
#include "characters/units/foes.h"
#include "characters/units/unit_base.h"
#include "data/definitions/stage_data.h"
#include "match/game_manager.h"
#include "match/hud/world/world_scene_hp_bar.h"
#include "stage/boundaries/damaging_boundary.h"
#include "stage/chunk_data.h"
#include "stage/level.h"
#include "stage/objectives/objective.h"
#include "stage/objectives/specified_unit.h"
#include "stage/section_base.h"
#include "stage/spawning/spawn_data.h"
#include "stage/spawning/spawner_controller.h"
#include "stage/spawning/unit_setup.h"
#include "stage/stage_generator.h"

namespace tt {
namespace {

/// A smaller amount in a section that destroys nests counts them; a larger one is their health.
constexpr int kMostNests = 10;

// Needs a UnitBase on the object. It is asked about originals before they are spawned, because the
// answer picks the marker.
bool IsBuilding(Ref<Object> unit) { return unit->Get<UnitBase>()->type == UnitType::Building; }

// The side shows in three places, the layer, the faction and the body's sorting group, so they
// change together. The object must have a CharacterMainController, which is not checked here;
// PlaceTarget tests for one first.
void MakeEnemy(Ref<Object> fighter) {
    UnitSetup::ApplyDifficulty(fighter);
    fighter->SetLayer(Layer::Named("Enemy"));
    fighter->Get<UnitBase>()->unitFaction = Faction::Enemy;
    fighter->Get<CharacterMainController>()->charVisual->SetBodySortingGroup("Enemy", true);
}

}  // namespace

// The index must be valid for the stage data, the generated sections and the end points alike.
// _data refers to the stage's own data, not to a copy, so that data has to outlive the placer.
SectionPlacer::SectionPlacer(int sectionIndex)
    : _data(*StageGenerator::Instance()->stageData->sections.at(sectionIndex)),
      _section(StageGenerator::Instance()->sections.at(sectionIndex)->Get<SectionBase>()),
      _anchor(StageGenerator::Instance()->sectionEndPoint.at(sectionIndex)) {
    for (const Ref<SpawnPointInArena>& marker : _data.chunk.at(0)->GetAllInChildren<SpawnPointInArena>()) {
        // With the anchor at (100, 0, 0), a marker at (3, 2, 0) is kept as (103, 2, 0). A kind
        // enters the map only along with a position, so no list in it is empty.
        _markers[marker->spawnType].push_back(_anchor + marker->Position());
    }
}

// With three enemy markers, targets 0 to 2 get their own and target 3 gets a random one of the
// three. The other kinds need a marker for each index, and at() throws when there is none.
Vec3 SectionPlacer::Marker(SpawnPointType kind, std::size_t index) const {
    const std::vector<Vec3>& markers = _markers.at(kind);
    if (kind == SpawnPointType::EnemyToDefeat && index >= markers.size()) return Random::Pick(markers);
    return markers.at(index);
}

void SectionPlacer::PlacePresetUnits() const {
    for (const PresetUnit& preset : _data.presetUnits) {
        const Ref<Object> fighter = Instantiate(preset.unit, _anchor + preset.position, _section->presetUnit);
        MakeEnemy(fighter);
        // Worked out for the enemy faction, to match the side that MakeEnemy has just given the
        // fighter.
        fighter->Get<CharacterMainController>()->combat->targetChainLerpLayer = FoeLayersOf(Faction::Enemy);
    }
}

// Each SpecificUnit objective places the whole of unitToDefeat. The two escape conditions place an
// exit and add nothing to the result.
std::vector<Ref<Object>> SectionPlacer::PlaceWinObjectives() const {
    std::vector<Ref<Object>> targets;
    for (const Shared<Objective>& objective : _data.winObjectives) {
        if (objective->condition == ObjectiveCondition::SpecificUnit) {
            for (std::size_t index = 0; index < _data.unitToDefeat.size(); ++index) {
                targets.push_back(PlaceTarget(index));
            }
        } else if (objective->condition == ObjectiveCondition::GoAcrossLine) {
            PlaceWayOut(Level::Instance()->escapeLine);
        } else if (objective->condition == ObjectiveCondition::GoToPosition) {
            PlaceWayOut(Level::Instance()->escapePoint);
        }
    }
    return targets;
}

Ref<Object> SectionPlacer::PlaceTarget(std::size_t index) const {
    const Ref<Object> original = _data.unitToDefeat[index];
    // The index runs through the whole list, not through one kind: in a list of enemy, enemy,
    // building, the building asks for building marker 2.
    const Vec3 position =
        Marker(IsBuilding(original) ? SpawnPointType::BuildingToDestroy : SpawnPointType::EnemyToDefeat, index);
    const Ref<Object> parent = _section->specifiedUnitDefeat;
    const Ref<SpawnerDataControll> catalogue = SpawnerDataControll::Instance();
    // Stays null when there is no catalogue or it yields no entry for the unit; the original
    // object is then spawned instead.
    const Ref<UnitSpawnData> spawnData = catalogue ? catalogue->GetUnitSpawn(original) : nullptr;

    SpawnerController& director = *StageGenerator::Instance()->CurrentSpawnController();
    const Ref<Object> target = spawnData ? director.SpawnSpecificUnitToDefeat(spawnData, position, {}, parent)
                                         : director.SpawnSpecificUnitToDefeat(original, position, {}, parent);
    // Armed before AddUnit, so the group receives the target with its final faction, type and
    // health.
    if (target->Get<CharacterMainController>()) ArmTarget(target);
    parent->Get<SpecifiedUnit>()->AddUnit(target, true);
    return target;
}

void SectionPlacer::ArmTarget(Ref<Object> fighter) const {
    MakeEnemy(fighter);
    const Ref<UnitBase> unit = fighter->Get<UnitBase>();
    if (const Ref<CharacterComponent> parts = fighter->Get<CharacterComponent>()) {
        if (const auto bar = parts->GetCharacterWorldHealthBarGenerator()) {
            bar->UpdateHpBarType(HpBarType::Objective, unit);
        }
    }

    const ObjectivesInfo& info = _data.info;
    if (info.type == ObjectiveContentType::duoDuel) {
        unit->type = UnitType::Boss;
    } else if (info.type == ObjectiveContentType::target) {
        unit->type = UnitType::Elite;
    } else if (info.type == ObjectiveContentType::destroy) {
        unit->type = UnitType::Building;
        // An amount of 500 becomes the target's health, while 10 or less leaves its health alone.
        // This comes after MakeEnemy has applied the difficulty, so the figure stands as written.
        if (info.variableAmount > kMostNests) {
            unit->maxHealth = unit->currentHealth = static_cast<float>(info.variableAmount);
        }
    }
}

void SectionPlacer::PlaceWayOut(Ref<Object> mark) const {
    for (const Ref<ChunkData>& chunk : _section->Owner()->GetAllInChildren<ChunkData>()) {
        // For an escape the section's amount is the top speed of the damaging boundary; zero or
        // less keeps the speed the boundary already has.
        if (chunk->damagingBoundary && _data.info.variableAmount > 0) {
            chunk->damagingBoundary->SetMaxTravelSpeed(static_cast<float>(_data.info.variableAmount));
        }
    }
    // One escape marker is picked at random, and a section that has none makes at() throw.
    Instantiate(mark, Random::Pick(_markers.at(SpawnPointType::EscapePoint)));
    GameManager::Instance()->shouldPlayWinAnim = false;
}

std::vector<Ref<Object>> SectionPlacer::PlaceUnitsToProtect() const {
    std::vector<Ref<Object>> wards;
    for (const Shared<Objective>& objective : _data.loseObjectives) {
        if (objective->condition != ObjectiveCondition::SpecificUnit) continue;
        for (std::size_t index = 0; index < _data.unitToProtect.size(); ++index) wards.push_back(PlaceProtected(index));
    }
    return wards;
}

Ref<Object> SectionPlacer::PlaceProtected(std::size_t index) const {
    const Ref<Object> original = _data.unitToProtect[index];
    const Vec3 position =
        Marker(IsBuilding(original) ? SpawnPointType::BuildingToProtect : SpawnPointType::CivillianToProtect, index);
    const Ref<Object> parent = _section->specifiedUnitProtect;

    const Ref<Object> ward = StageGenerator::Instance()->CurrentSpawnController()->SpawnSpecificUnitToProtect(
        original, position, {}, parent);
    // Other wards, such as plain buildings, keep the layer, faction and type they were spawned
    // with.
    if (ward->Get<CharacterMainController>()) {
        ward->SetLayer(Layer::Named("Player"));
        ward->Get<UnitBase>()->unitFaction = Faction::Player;
        // The marker was chosen from the original's type, so this change does not affect where the
        // ward stands.
        if (_data.info.type == ObjectiveContentType::defend) ward->Get<UnitBase>()->type = UnitType::Building;
    }
    parent->Get<SpecifiedUnit>()->AddUnit(ward, false);
    return ward;
}

}  // namespace tt
