/*
 * Checks a stage's data against what building and playing it take for granted, and collects
 * messages rather than stopping at the first. CheckStageRules gives each section a Problems of its
 * own and copies the texts over with the section's number in front. Within a section no check
 * stops the next, so later ones must cope with data that earlier ones have already reported, such
 * as an empty list of win objectives.
 */
#include "stage/stage_rules.h"

#include "characters/fighters/character_main_controller.h"
#include "characters/units/unit_base.h"
#include "data/definitions/stage_data.h"
#include "stage/chunk_data.h"
#include "stage/objectives/objective.h"
#include "stage/spawning/spawn_point_in_arena.h"

namespace tt {
namespace {

using Records = std::vector<Shared<Objective>>;

// False for an empty list, which CheckRecords relies on before it looks at a first record.
bool Asks(const Records& records, ObjectiveCondition condition) {
    return std::ranges::any_of(records,
                               [&](const Shared<Objective>& record) { return record->condition == condition; });
}

bool IsEscape(const SectionData& section) {
    return Asks(section.winObjectives, ObjectiveCondition::GoAcrossLine) ||
           Asks(section.winObjectives, ObjectiveCondition::GoToPosition);
}

std::ptrdiff_t CountBuildings(const std::vector<Ref<Object>>& units) {
    return std::ranges::count_if(units, [](const Ref<Object>& object) {
        // An object without a UnitBase counts as no building here; CheckUnits is what reports it.
        const Ref<UnitBase> unit = UnitBase::On(object);
        return unit && unit->type == UnitType::Building;
    });
}

void CheckRecords(const SectionData& section, Problems& problems) {
    problems.Require(!section.winObjectives.empty(), "needs a win objective");
    for (const Records* records : {&section.winObjectives, &section.loseObjectives}) {
        // front() is reached only when Asks has found a record, so the list cannot be empty there.
        problems.Require(!Asks(*records, ObjectiveCondition::SpecificUnit) ||
                             records->front()->condition == ObjectiveCondition::SpecificUnit,
                         "a SpecificUnit record must come first in its list");
    }
    // Compares "has such a record" with "has no units", which differ exactly when both are present
    // or both are missing.
    problems.Require(Asks(section.winObjectives, ObjectiveCondition::SpecificUnit) != section.unitToDefeat.empty(),
                     "unitToDefeat and a SpecificUnit win objective need each other");
    problems.Require(std::ranges::all_of(section.winObjectives,
                                         [](const Shared<Objective>& record) {
                                             return record->condition != ObjectiveCondition::War ||
                                                    record->unitCount > 0;
                                         }),
                     "a War win objective needs the army's strength as its unitCount");
}

/// The number that a section's caption should name, if it names one.
std::optional<int> AmountAsked(const SectionData& section) {
    // CheckRecords already reports the empty list; this only keeps front() valid.
    if (section.winObjectives.empty()) return std::nullopt;
    // Only the first win record counts for the caption, so the order of the list matters.
    const Objective& goal = *section.winObjectives.front();
    switch (section.info.type) {
        case ObjectiveContentType::count: return goal.unitCount;
        case ObjectiveContentType::target: return static_cast<int>(section.unitToDefeat.size());
        case ObjectiveContentType::survive:
        // The caption holds whole numbers, so a time of 89.6 is compared as 90.
        case ObjectiveContentType::defend: return RoundToInt(goal.time);
        default: return std::nullopt;
    }
}

void CheckCaption(const SectionData& section, Problems& problems) {
    using enum ObjectiveContentType;
    constexpr std::array kWithoutCaption{sEscTarget, sEscCount, sProtectCount, duoDuel};
    const ObjectivesInfo& info = section.info;
    problems.Require(std::ranges::count(kWithoutCaption, info.type) == 0, "info.type {} has no caption",
                     EnumName(info.type));
    problems.Require((info.type != target && info.type != sDuel) || !info.bosName.empty(),
                     "its caption needs a bosName");
    // Where the caption names no number, its own amount stands in and the comparison below passes.
    const int asked = AmountAsked(section).value_or(info.variableAmount);
    problems.Require(asked == info.variableAmount, "its caption says {} but its goal is {}", info.variableAmount,
                     asked);
}

void CheckUnits(const SectionData& section, Problems& problems) {
    for (const PresetUnit& preset : section.presetUnits) {
        problems.Require(preset.unit && preset.unit->Get<CharacterMainController>(), "a preset unit must be a fighter");
    }
    for (const auto* units : {&section.unitToDefeat, &section.unitToProtect}) {
        problems.Require(std::ranges::all_of(*units, [](Ref<Object> unit) { return bool(UnitBase::On(unit)); }),
                         "a unit to defeat or protect needs a UnitBase");
    }
    for (const Shared<Objective>& goal : section.winObjectives) {
        // Without spawners only the preset units are there to be counted: a goal of 5 with 4
        // presets is reported, and one of 4 is accepted.
        problems.Require(section.UseSpawner() || goal->condition != ObjectiveCondition::UnitCount ||
                             goal->unitCount <= std::ssize(section.presetUnits),
                         "without spawners it needs {} preset units", goal->unitCount);
    }
}

// Buildings and other units are counted apart because they use different markers. Three units to
// protect, one of them a building, need one BuildingToProtect and two CivillianToProtect markers.
void CheckMarkers(const SectionData& section, const ChunkData& firstChunk, Problems& problems) {
    const auto markers = firstChunk.Owner()->GetAllInChildren<SpawnPointInArena>();
    const auto require = [&](SpawnPointType type, std::ptrdiff_t needed) {
        const auto isOfType = [&](const Ref<SpawnPointInArena>& marker) { return marker->spawnType == type; };
        problems.Require(std::ranges::count_if(markers, isOfType) >= needed, "its first chunk needs {} {} marker(s)",
                         needed, EnumName(type));
    };
    const std::ptrdiff_t enemyBases = CountBuildings(section.unitToDefeat);
    const std::ptrdiff_t homeBases = CountBuildings(section.unitToProtect);
    require(SpawnPointType::BuildingToDestroy, enemyBases);
    // One marker is enough however many enemies are not buildings: three units to defeat with one
    // building among them give 3 > 1, so 1 is required.
    require(SpawnPointType::EnemyToDefeat, std::ssize(section.unitToDefeat) > enemyBases ? 1 : 0);
    require(SpawnPointType::BuildingToProtect, homeBases);
    require(SpawnPointType::CivillianToProtect, std::ssize(section.unitToProtect) - homeBases);
    require(SpawnPointType::EscapePoint, IsEscape(section) ? 1 : 0);
    problems.Require(firstChunk.playerSpawnInitialize && firstChunk.playerMoveSectionFinishPoint,
                     "its first chunk needs a playerSpawnInitialize and a playerMoveSectionFinishPoint");
}

void CheckSection(const StageData& stage, const SectionData& section, Problems& problems) {
    CheckRecords(section, problems);
    CheckUnits(section, problems);
    if (stage.gameMode != GameMode::Versus) CheckCaption(section, problems);
    // Compares addresses, so the section passed in must be the stage's own object and not a copy.
    problems.Require(!IsEscape(section) || stage.sections.back() == &section, "an escape must be the last section");
    for (std::size_t i = 0; i < section.chunk.size(); ++i) {
        const Ref<ChunkData> chunk = section.chunk[i] ? section.chunk[i]->Get<ChunkData>() : nullptr;
        // An empty entry or a template without ChunkData is passed over here, without a message.
        if (!chunk) continue;
        if (i == 0) CheckMarkers(section, *chunk, problems);
        // A type of enemy without a nest would stay in the pool, which is refilled only when empty.
        const std::size_t nests = !section.UseSpawner() ? 0 : i == 0 ? stage.enemyTypes.size() : 1;
        // With three enemy types the first chunk needs three nests and each later one needs one.
        // StageGenerator::PlaceChunk deals the types out in turn, so three nests in the first
        // chunk cover all three.
        problems.Require(chunk->unitSpawners.size() >= nests, "'{}' needs {} nest(s)", chunk->Owner()->Name(), nests);
    }
}

}  // namespace

void CheckStageRules(const StageData& stage, Problems& problems) {
    problems.Require(stage.gameMode != GameMode::Versus || stage.sections.size() == 1,
                     "a versus stage has one section");
    for (std::size_t i = 0; i < stage.sections.size(); ++i) {
        if (!stage.sections[i]) continue;
        // Kept apart from the caller's list so that the section's number can be put before each
        // text.
        Problems ofSection;
        CheckSection(stage, *stage.sections[i], ofSection);
        for (const std::string& text : ofSection.found)
            problems.found.push_back(fmt::format("section {}: {}", i + 1, text));
    }
}

}  // namespace tt
