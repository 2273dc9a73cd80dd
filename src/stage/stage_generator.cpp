/*
 * Builds the whole stage in one pass while the scene singleton is created: the player's fighter,
 * then the stage root, then one section after another. A single cursor, `_latestChucnkEndPoint`,
 * carries the layout: left walls and chunks are placed at it and then move it to their own end
 * point, so the order of calls in BuildSection decides the geometry. Results go into this object's
 * lists and into those of the Level on the stage root, in section order. Once the object starts, a
 * routine gathers what the stage may show and hands it to the preloader.
 */
#include "stage/stage_generator.h"

#include "characters/fighters/character_combat.h"
#include "characters/fighters/character_skill.h"
#include "characters/fighters/presentation/character_visual.h"
#include "characters/units/foes.h"
#include "characters/units/stats.h"
#include "characters/units/unit_base.h"
#include "core/brings_on.h"
#include "data/definitions/stage_data.h"
#include "data/state/runtime_data.h"
#include "engine/render/atlas_preloader.h"
#include "engine/render/camera.h"
#include "stage/boundaries/boundary_right.h"
#include "stage/chunk_data.h"
#include "stage/level.h"
#include "stage/level_y_limiter.h"
#include "stage/objectives/lose_objective.h"
#include "stage/objectives/war_cumulatif_hp.h"
#include "stage/objectives/win_objective.h"
#include "stage/section_base.h"
#include "stage/spawning/spawn_point_in_arena.h"
#include "stage/spawning/spawner_controller.h"
#include "stage/spawning/unit_setup.h"
#include "stage/spawning/unit_spawner.h"

namespace tt {
namespace {

// Above the lowest floor and the highest ceiling of the chunks.
constexpr float kLowestCameraHeight = 2;
constexpr float kHighestCameraHeight = 17;
// Added to the same ceiling as the camera's 17, so the top wall's origin lies 8 above the
// section's upper camera limit.
constexpr float kTopWallHeight = 25;
/// How many times their size in their templates a leading unit and what is brought on may be drawn at.
constexpr float kSwell = 1.5f;

// Turns a freshly instantiated fighter into the player's. It needs all the components fetched
// here, as none of them is checked.
void MakeHero(Ref<Object> fighter) {
    fighter->SetLayer(Layer::Named("Player"));
    fighter->SetTag("Player");
    fighter->Get<Stats>()->isPlayer = true;

    const Ref<UnitBase> unit = fighter->Get<UnitBase>();
    unit->unitFaction = Faction::Player;
    unit->type = UnitType::Boss;

    // The layers are derived from the faction that `unitFaction` got above, so the two must change
    // together.
    fighter->Get<CharacterCombat>()->targetChainLerpLayer = FoeLayersOf(Faction::Player);
    const Ref<CharacterSkill> skill = fighter->Get<CharacterSkill>();
    skill->cdSkillA = 0;
    skill->cdSkillD = 0;
    fighter->Get<CharacterVisual>()->SetBodySortingGroup("Player", true);
}

}  // namespace

TT_REGISTER(StageGenerator)

void StageGenerator::OnSingletonCreate() {
    // Must come first: the fighter's start and the section loop are both read from it.
    stageData = RuntimeData::Instance()->CurrentStageData();
    PlayerInitialize();
    // The stage has to exist before StageGenerate, which hangs the sections under it and reaches
    // the Level through it.
    _stage = Instantiate(_baseStagePrefab, Position(), Owner());
    StageGenerate();
}

// Null until the stage root is instantiated. The build steps dereference the result unchecked and
// rely on OnSingletonCreate's order.
Ref<Level> StageGenerator::GetLevel() const { return _stage ? _stage->Get<Level>() : nullptr; }

void StageGenerator::SetCurrentSpawnController(Ref<SpawnerController> director) {
    // Stored before the event is raised, so a listener that asks CurrentSpawnController() already
    // gets the new director.
    _currentSpawnController = director;
    OnSectionChanged.Raise(director);
}

void StageGenerator::GetChunkData() {
    // These are the templates' ChunkData, while PlaceChunk adds those of placed chunks to the same
    // list. A section without chunks makes at(0) throw.
    for (const Ref<SectionData>& section : stageData->sections)
        chunkDatas.push_back(section->chunk.at(0)->Get<ChunkData>());
}

void StageGenerator::SetParallaxBackgroundLimit() {
    if (_levelYLimiter) _levelYLimiter->SetYLimit(GetLevel()->stagesCamPosYLimit);
}

void StageGenerator::PlayerInitialize() {
    const Ref<RuntimeData> runtime = RuntimeData::Instance();
    // Read from the template: the first chunk is placed at the world's origin.
    const Vec3 start = stageData->sections.at(0)->chunk.at(0)->Get<ChunkData>()->playerSpawnInitialize->Position();

    tPlayer = Instantiate(runtime->PlayerCharacter(), start);
    if (runtime->isMultiplayerVersus) {
        UnitSetup::SetSearching(tPlayer, true);
        UnitSetup::ApplyDifficulty(tPlayer);
    }
    // Only x and y of the start are handed on, not its depth.
    if (const Ref<Camera> camera = Camera::Main()) camera->Owner()->SetPosition(Vec2(start));
    MakeHero(tPlayer);
}

void StageGenerator::StageGenerate() {
    // Ascending order matters: the cursor and the height extremes carry over from one section to
    // the next.
    for (int i = 0; i < std::ssize(stageData->sections); ++i) BuildSection(i);
    SetParallaxBackgroundLimit();
}

void StageGenerator::OnStart() {
    SetParallaxBackgroundLimit();
    Start(PreloadWhatMayTurnUp());
}

// Works through a list of templates that grows as it goes: each template is handed to the
// preloader, then whatever it brings on is appended to the same list.
Routine StageGenerator::PreloadWhatMayTurnUp() {
    co_await EndOfFrame();
    if (!_preloader) co_return;
    // Each with how far its parts may swell: those of the units that a section is about do in their bigger moves, and
    // what units and props bring on does as it hatches, pops up or flies apart.
    std::vector<std::pair<Ref<Object>, float>> due;
    const auto addAll = [&](const auto& templates, float growth) {
        for (const Ref<Object>& unit : templates) due.emplace_back(unit, growth);
    };
    std::vector<Ref<Object>> broughtOn;
    const auto addBroughtOnBy = [&](const Object& object) {
        // One buffer serves every call. It is emptied first, or what the previous object brought
        // on would be queued again.
        broughtOn.clear();
        for (const Ref<BringsOn>& bringer : object.GetAllInChildren<BringsOn>(Inactive::Include)) {
            bringer->AddBroughtOn(broughtOn);
        }
        addAll(broughtOn, kSwell);
    };
    // BuildSection adds one entry to `sections` per entry of the stage data, so one index fits
    // both lists.
    for (int i = 0; i < std::ssize(sections); ++i) {
        const SectionData& data = *stageData->sections[i];
        addAll(data.unitToDefeat, kSwell);
        addAll(data.unitToProtect, kSwell);
        for (const PresetUnit& preset : data.presetUnits) due.emplace_back(preset.unit, kSwell);
        if (const Ref<SpawnerController> director = sections[i]->Get<SpawnerController>()) {
            addAll(director->UnitsInPools(), 1.0f);
        }
    }
    // What is switched off in the stage stays so, such as the looks of other arenas and other nests, but for the
    // sections after the first, which open later, and for the wrecks of props, which show up as their pickups.
    _preloader->AddDrawnBy(*Owner(), Inactive::Skip);
    for (const Ref<Object>& section : sections) _preloader->AddDrawnBy(*section, Inactive::Skip);
    addBroughtOnBy(*_stage);
    // What is brought on may bring on more, as the effect of a skill that hatches chicks.
    std::vector<const Object*> done;
    // Counts by index because addBroughtOnBy appends to `due` inside the loop, which may
    // reallocate it. For the same reason the entry is copied rather than bound by reference.
    for (std::size_t i = 0; i < due.size(); ++i) {
        const auto [prefab, growth] = due[i];
        // Ends cycles: if A brings on B and B brings on A, the list reads A, B, A and the third
        // entry is skipped. The first entry also settles the growth, so a unit first met in
        // unitToDefeat keeps 1.5 even if a pool lists it later at 1.0.
        if (!prefab || std::ranges::count(done, prefab.TryGet())) continue;
        done.push_back(prefab.TryGet());
        _preloader->AddDrawnBy(*prefab, Inactive::Include, growth);
        addBroughtOnBy(*prefab);
    }
}

void StageGenerator::BuildSection(int index) {
    const SectionData& data = *stageData->sections[index];
    // A stage with a single section is first and last at once, and so gets an end wall on both
    // sides and no exit door.
    const bool isLast = index == std::ssize(stageData->sections) - 1;

    const Ref<Object> section = Instantiate(_baseSectionPrefab, Position(), _stage);
    SectionBase& parts = *section->Get<SectionBase>();
    sections.push_back(section);
    StageInitialize(section, data);

    index == 0 ? BoundaryEnd(true, parts) : BoundariesInitialize(true, parts);
    // Read after the left wall has moved the cursor, so the section's range starts where its first
    // chunk does. Right walls leave the cursor alone: if chunks end at x 40, this section's right
    // wall and the next one's left wall both go there.
    _firstPosSection = _latestChucnkEndPoint;
    sectionEndPoint.push_back(_firstPosSection);
    for (const Ref<Object>& chunk : data.chunk) PlaceChunk(chunk, parts, data.UseSpawner());
    // Needs the ceiling of this section's chunks, so it follows the loop.
    BoundaryTop(parts);
    isLast ? BoundaryEnd(false, parts) : BoundariesInitialize(false, parts);

    Level& level = *GetLevel();
    level.stagesCamPosXLimit.emplace_back(_firstPosSection.x, _latestChucnkEndPoint.x);
    // With a lowest floor of -3 and a highest ceiling of 5 the limits are -1 and 22. The extremes
    // are not reset between sections, so the range can only widen along the stage.
    level.stagesCamPosYLimit.emplace_back(_lowestChunkDeltaY + kLowestCameraHeight,
                                          _highestChunkDeltaY + kHighestCameraHeight);

    SectionSpawnerCardInitialize(index, section, data);
    for (const Ref<GameObjective>& judge : section->GetAll<GameObjective>()) judge->isLastObjective = isLast;
}

void StageGenerator::StageInitialize(Ref<Object> section, const SectionData& sectionData) {
    Level& level = *GetLevel();
    level.stages.push_back(section);
    level.stageBoundaries.push_back(section->Get<SectionBase>()->boundary);

    WinObjective& win = *section->Get<WinObjective>();
    win.objectiveType = sectionData.winObjectiveType;
    win.objectives = sectionData.winObjectives;
    // A war's record says how strong the enemy's army is, so that the menus can tell it too.
    for (const Shared<Objective>& record : win.objectives) {
        // Without a positive count the strength stays as it was; CheckRecords in the stage rules
        // demands one for a War win objective.
        if (record->condition == ObjectiveCondition::War && record->unitCount > 0 && win.enemyWarHp) {
            win.enemyWarHp->SetStrength(static_cast<float>(record->unitCount));
        }
    }
    LoseObjective& lose = *section->Get<LoseObjective>();
    lose.objectiveType = sectionData.loseObjectiveType;
    lose.objectives = sectionData.loseObjectives;
}

void StageGenerator::PlaceChunk(Ref<Object> chunkTemplate, const SectionBase& section, bool needsNests) {
    const Ref<ChunkData> chunk = Instantiate(chunkTemplate, _latestChucnkEndPoint, section.platform)->Get<ChunkData>();
    chunkDatas.push_back(chunk);
    // Taken from the placed instance, since the template's end point does not know where the chunk
    // was put.
    _latestChucnkEndPoint = chunk->endPoint->Position();
    // Heights count from the chunk's end point, not its start: an end at y 4 with a highestY of 6
    // gives a ceiling of 10.
    _highestChunkDeltaY = std::max(_highestChunkDeltaY, _latestChucnkEndPoint.y + chunk->highestY);
    _lowestChunkDeltaY = std::min(_lowestChunkDeltaY, _latestChucnkEndPoint.y + chunk->lowestY);

    const std::vector<EnemyType>& types = stageData->enemyTypes;
    for (std::size_t i = 0; i < chunk->unitSpawners.size() && !types.empty(); ++i) {
        // Types are dealt out in turn, starting afresh in each chunk: five nests and three types
        // give 0, 1, 2, 0, 1. The loop's test for an empty list also keeps the remainder from
        // dividing by zero.
        chunk->unitSpawners[i]->SetSpawnType(types[i % types.size()]);
    }
    if (needsNests && types.empty()) Log::Error("Err::StageData enemyTypes <= zero");
    if (needsNests && chunk->unitSpawners.empty()) Log::Error("Err::ChunkData unitSpawnerd <= zero");
}

// A left wall's template must carry a ChunkData with an end point, because the first chunk of the
// section starts there.
void StageGenerator::PlaceLeftWall(Ref<Object> wallTemplate, const SectionBase& section) {
    const Ref<Object> wall = Instantiate(wallTemplate, _latestChucnkEndPoint, section.boundary);
    _latestChucnkEndPoint = wall->Get<ChunkData>()->endPoint->Position();
}

void StageGenerator::BoundaryEnd(bool isLeft, const SectionBase& section) {
    if (isLeft) return PlaceLeftWall(_boundaryEndLeft, section);
    Instantiate(_boundaryEndRight, _latestChucnkEndPoint, section.boundary);
}

void StageGenerator::BoundariesInitialize(bool isLeft, SectionBase& section) {
    if (isLeft) return PlaceLeftWall(_boundaryLeft, section);
    const Ref<Object> wall = Instantiate(_boundaryRight, _latestChucnkEndPoint, section.boundary);
    const BoundaryRight& exit = *wall->Get<BoundaryRight>();
    section.doorNext = exit.door;
    // Runs for each section but the last, in order, so entry i of both lists belongs to section i.
    GetLevel()->stageExitDoor.push_back(exit.door);
    GetLevel()->nextStageTrigger.push_back(exit.nextStageTrigger);
}

void StageGenerator::BoundaryTop(const SectionBase& section) {
    Instantiate(_boundaryTop, {_firstPosSection.x, _highestChunkDeltaY + kTopWallHeight, 0}, section.boundary);
}

void StageGenerator::SectionSpawnerCardInitialize(int index, Ref<Object> section, const SectionData& sectionData) {
    const Ref<SpawnerController> director = section->Get<SpawnerController>();
    // A section without spawners leaves its director uninitiated, even if it has one.
    if (!director || !sectionData.UseSpawner()) return;
    director->Initiate(index, RuntimeData::Instance()->CurrentDifficulty, sectionData.IsSpawnedUnitActivelySearching(),
                       sectionData.SpawnerSetDatas(), stageData->enemyTypes, section->Get<SectionBase>());
}

}  // namespace tt
