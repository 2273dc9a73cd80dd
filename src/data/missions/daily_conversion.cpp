/*
 * Turns generated sections into table positions for the save, and back into sections. Table does
 * the lookups both ways, for chunks as well as for targets that load on demand. ToSaved writes a
 * section, and FromSaved rebuilds it against the same tables. IsPlayable belongs before FromSaved,
 * because the tables may no longer hold a saved position.
 */
#include "data/missions/daily_conversion.h"

#include "core/utils/list_utils.h"
#include "stage/objectives/objective.h"

namespace tt::DailyConversion {
namespace {

using EnumUtils::IsDeclared;
using ListUtils::HasIndex;
using Templates = std::vector<Ref<Object>>;

// These two pairs of overloads let Table treat both kinds of entry alike. For a LazyRef, Loaded
// fetches the object, while Is compares through the reference itself.
Ref<Object> Loaded(const Ref<Object>& entry) { return entry; }
Ref<Object> Loaded(const LazyRef<Object>& entry) { return entry.Get(); }

bool Is(const Ref<Object>& entry, Ref<Object> wanted) { return entry == wanted; }
bool Is(const LazyRef<Object>& entry, Ref<Object> wanted) { return entry.Is(wanted); }

/// A list of groups, each with a list of templates.
template <class Group, class Entry = Ref<Object>>
struct Table {
    // Held by reference, so a Table must not outlive the MissionStageInfo it was made from.
    const std::vector<Group>& groups;
    std::vector<Entry> Group::*templates;

    /// Empty outside the table.
    Ref<Object> At(IntIndex index) const {
        // Both halves of the index are tested before use: {1, 2} needs a second group with at
        // least three templates.
        if (!HasIndex(groups, index.a)) return {};
        const std::vector<Entry>& row = groups[index.a].*templates;
        return HasIndex(row, index.b) ? Loaded(row[index.b]) : nullptr;
    }

    // Gives the first match in table order. A template listed in two groups is saved under the
    // earlier one, which leads back to the same template.
    std::optional<IntIndex> IndexOf(Ref<Object> wanted) const {
        for (int a = 0; a < std::ssize(groups); ++a) {
            const std::vector<Entry>& row = groups[a].*templates;
            const auto found = std::ranges::find_if(row, [&](const Entry& entry) { return Is(entry, wanted); });
            if (found != row.end()) return IntIndex{a, static_cast<int>(found - row.begin())};
        }
        return std::nullopt;
    }

    Templates AllAt(const std::vector<IntIndex>& indexes) const {
        Templates found;
        // An index outside the table adds an empty entry, so the result is as long as the input.
        for (const IntIndex index : indexes) found.push_back(At(index));
        return found;
    }

    /// Leaves out what the table does not hold.
    std::vector<IntIndex> IndexesOf(const Templates& wanted) const {
        std::vector<IntIndex> indexes;
        // Order and duplicates survive: a target listed three times gives three equal positions,
        // which AllAt turns back into three entries.
        for (const Ref<Object>& each : wanted) {
            if (const std::optional<IntIndex> index = IndexOf(each)) indexes.push_back(*index);
        }
        return indexes;
    }

    /// Without loading them.
    bool HasAll(const std::vector<IntIndex>& indexes) const {
        return std::ranges::all_of(indexes, [this](IntIndex index) {
            return HasIndex(groups, index.a) && HasIndex(groups[index.a].*templates, index.b);
        });
    }
};

Table<Chunks> ChunksOf(const MissionStageInfo& tables) { return {tables.ChunksData(), &Chunks::chunk}; }

Table<SpecificUnitGroup, LazyRef<Object>> TargetsOf(const MissionStageInfo& tables) {
    return {tables.SpecificUnitGroups(), &SpecificUnitGroup::targetObjects};
}

// Copies four fields of each objective. The entries are dereferenced directly, so none may be
// empty.
std::vector<DailyObjective> ToSaved(const std::vector<Shared<Objective>>& objectives) {
    std::vector<DailyObjective> saved;
    saved.reserve(objectives.size());
    for (const auto& each : objectives) {
        saved.push_back({each->objectiveName, each->condition, each->time, each->unitCount});
    }
    return saved;
}

std::vector<Shared<Objective>> FromSaved(const std::vector<DailyObjective>& saved) {
    std::vector<Shared<Objective>> objectives;
    for (const DailyObjective& each : saved) {
        // The reference points at the shared objective and not into the list, so it holds while
        // the list grows. Fields that are not saved keep their defaults.
        Objective& objective = *objectives.emplace_back(MakeShared<Objective>());
        objective.objectiveName = each.objectiveName;
        objective.condition = each.condition;
        objective.time = each.time;
        objective.unitCount = each.unitCount;
    }
    return objectives;
}

// A saved number need not match a declared enum value, so each is tested. An empty list of
// objectives passes.
bool AreKnown(ObjectiveType combination, const std::vector<DailyObjective>& objectives) {
    return IsDeclared(combination) && std::ranges::all_of(objectives, [](const DailyObjective& each) {
               return IsDeclared(each.objectiveName) && IsDeclared(each.condition);
           });
}

bool IsPlayable(const DailySection& saved, const MissionStageInfo& tables) {
    const auto isSpawner = [&](int index) { return HasIndex(tables.MissionSpawnerSetDatas(), index); };
    // The chunk is fetched and must not be empty, whereas the targets are tested by position
    // alone, which leaves them unloaded.
    return ChunksOf(tables).At(saved.chunk) && std::ranges::all_of(saved.spawnerSetDatas, isSpawner) &&
           TargetsOf(tables).HasAll(saved.unitToDefeat) && TargetsOf(tables).HasAll(saved.unitToProtect) &&
           IsDeclared(saved.contentType) && AreKnown(saved.winObjectiveType, saved.winObjectives) &&
           AreKnown(saved.loseObjectiveType, saved.loseObjetives);
}

}  // namespace

DailySection ToSaved(const SectionData& section, const MissionStageInfo& tables) {
    DailySection saved;
    saved.isPrimaryMission = section.isPrimaryMission;
    const std::vector<IntIndex> chunks = ChunksOf(tables).IndexesOf(section.chunk);
    // A saved section has room for one chunk, so the last one found is kept; the generator gives
    // its sections just one. If none is found, the default index stays.
    if (!chunks.empty()) saved.chunk = chunks.back();
    // The table positions are saved in place of the packs, since AssignSpawners can collect the
    // packs from them again.
    saved.spawnerSetDatas = section.spawnerSetDataIndex;
    saved.isSpawnedUnitActivelySearching = section.IsSpawnedUnitActivelySearching();
    saved.useSpawner = section.UseSpawner();
    saved.contentType = section.info.type;
    saved.variableAmmount = section.info.variableAmount;
    saved.variableAmmount2 = section.info.variableAmount2;
    saved.bossName = section.info.bosName;
    saved.winObjectiveType = section.winObjectiveType;
    saved.winObjectives = ToSaved(section.winObjectives);
    saved.unitToDefeat = TargetsOf(tables).IndexesOf(section.unitToDefeat);
    saved.loseObjectiveType = section.loseObjectiveType;
    saved.loseObjetives = ToSaved(section.loseObjectives);
    saved.unitToProtect = TargetsOf(tables).IndexesOf(section.unitToProtect);
    return saved;
}

// Expects a section that passed IsPlayable: a chunk or target outside the tables would come back
// empty, and AssignSpawners throws on a spawner position outside its table.
Ref<SectionData> FromSaved(const DailySection& saved, const MissionStageInfo& tables) {
    const Ref<SectionData> section = Content::Make<SectionData>();
    section->isPrimaryMission = saved.isPrimaryMission;
    section->chunk = {ChunksOf(tables).At(saved.chunk)};
    tables.AssignSpawners(*section, saved.spawnerSetDatas);
    section->SetIsSpawnedUnitActivelySearching(saved.isSpawnedUnitActivelySearching);
    section->SetUseSpawner(saved.useSpawner);
    // The values follow the field order of ObjectivesInfo. The two amounts are both int, so
    // swapping them would still compile.
    section->info = {saved.contentType, saved.variableAmmount, saved.variableAmmount2, saved.bossName};
    section->winObjectiveType = saved.winObjectiveType;
    section->winObjectives = FromSaved(saved.winObjectives);
    section->unitToDefeat = TargetsOf(tables).AllAt(saved.unitToDefeat);
    section->loseObjectiveType = saved.loseObjectiveType;
    section->loseObjectives = FromSaved(saved.loseObjetives);
    section->unitToProtect = TargetsOf(tables).AllAt(saved.unitToProtect);
    return section;
}

bool IsPlayable(const DailyStage& saved, const MissionStageInfo& tables) {
    // The plain tests come first, so that a save of another mode or without content is refused
    // before any table is consulted.
    if (saved.gameMode != GameMode::Mission || saved.sections.empty() || saved.enemyTypes.empty()) return false;
    return IsDeclared(saved.backgroundArena) && std::ranges::all_of(saved.enemyTypes, IsDeclared<EnemyType>) &&
           std::ranges::all_of(saved.sections, [&](const DailySection& each) { return IsPlayable(each, tables); });
}

}  // namespace tt::DailyConversion
