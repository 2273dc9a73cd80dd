/*
 * Builds random mission stages from tables of templates, chunks, spawners and targets, and checks
 * that the tables can serve the draws. GenerateMissionByMode and GenerateDailyMission start with
 * NewStage, which draws the arena and the enemy kinds. InitiateSectionData then settles the number
 * and order of sections, and FillSectionData equips each one. The enemy kinds must come first,
 * because spawners and targets are chosen by them. The order of the random draws is part of the
 * result for a given seed, so adding or moving a draw changes what follows it.
 */
#include "data/missions/mission_stage_info.h"

#include "characters/units/unit_base.h"
#include "core/config.h"
#include "core/utils/list_utils.h"
#include "stage/chunk_data.h"
#include "stage/objectives/objective.h"
#include "stage/spawning/spawn_data.h"

namespace tt {
namespace {

using Mode = ObjectiveModeType;
using ListUtils::Contains;

// For Easy, Medium and Hard.
constexpr std::array<float, 3> kCountFactors{1, 1.5f, 2};
// Used for seconds and for the escape distance. An amount of 4 becomes 5 on Medium and 6 on Hard,
// where the count factors would give 6 and 8.
constexpr std::array<float, 3> kTimeFactors{1, 1.25f, 1.5f};

// What the sections of one mission share out among themselves.
constexpr int kSurviveSeconds = 135;
constexpr int kDefendSeconds = 90;
// Divided like the seconds: with 3 sections each gets 3333, which Hard doubles to 6666.
constexpr int kBaseDamage = 10000;

// Not divided among the sections: 5 becomes 6 on Medium and 7 on Hard, once the fraction is cut
// off.
constexpr int kEscapeDistance = 5;
constexpr int kDnaCostumes = 3;

// Check walks through these levels, so the tables are not tested for a level missing here.
constexpr std::array kMissionDifficulties{Difficulty::Easy, Difficulty::Medium, Difficulty::Hard};
// TargetGroups finds nothing for other modes. CheckEnemies reads the list too, so a mode added
// here needs a target group for each kind but Human at each mission difficulty.
constexpr std::array kModesWithTargets{Mode::TakeDown, Mode::Duel, Mode::DestroyBase, Mode::DefendBase};

// The cast drops the fraction: 67 seconds at 1.25 give 83, not 83.75.
int Scaled(int amount, const std::array<float, 3>& factors, Difficulty level) {
    return static_cast<int>(static_cast<float>(amount) *
                            MissionStageInfo::GetMutiplicationByDifficulty(factors, level));
}

// Never below 1, so a goal cannot shrink to nothing, and a section count of zero does not divide
// by zero.
int ShareOf(int total, int sections) { return sections > 0 ? std::max(total / sections, 1) : 1; }

/// These end a mission; the other modes may come anywhere in it.
bool IsFinale(Mode mode) { return mode != Mode::Hunt && mode != Mode::TakeDown && mode != Mode::Survive; }
// Survive is neither a finale nor repeatable: as the primary mode it takes its drawn place and is
// not added a second time.
bool MayRepeat(Mode mode) { return mode == Mode::Hunt || mode == Mode::TakeDown; }

// The returned reference points at the shared objective, so it stays valid when the list grows.
Objective& AddObjective(std::vector<Shared<Objective>>& objectives, Mode mode, ObjectiveCondition condition) {
    Objective& objective = *objectives.emplace_back(MakeShared<Objective>());
    objective.objectiveName = mode;
    objective.condition = condition;
    return objective;
}

void AddTarget(SectionData& section, Mode mode, Ref<Object> target) {
    auto& targets = mode == Mode::DefendBase ? section.unitToProtect : section.unitToDefeat;
    // TakeDown lists the same target once for each unit of its goal, so an amount of 3 adds three
    // equal entries. The other modes add one.
    targets.insert(targets.end(), mode == Mode::TakeDown ? section.info.variableAmount : 1, target);
    if (mode == Mode::TakeDown || mode == Mode::Duel) {
        // Relies on a UnitBase with unitData on the target, which Check demands of each template.
        section.info.bosName = target->Get<UnitBase>()->unitData->unitName;
    }
}

}  // namespace

TT_REGISTER(MissionStageInfo)

void MissionStageInfo::UpdateActiveMission(ActiveMissionType slot, bool isCollectedToday, int currentCollectedProgress,
                                           int unlockedCustomeIndex) {
    // The slot must hold a mission, as CheckSlots requires; the pointer is dereferenced at once.
    Mission& mission = *MissionOf(slot);
    mission.isCollectedToday = isCollectedToday;
    mission.currentCollectedProgress = currentCollectedProgress;
    mission.unlockedCostumeIndex = unlockedCustomeIndex;
}

int MissionStageInfo::GetDailyDnaMissionCount() const {
    return static_cast<int>(std::ranges::count_if(missions, [](const Shared<Mission>& mission) {
        return mission->missionType == MissionType::Daily && mission->dailyRewardType == DailyRewardType::Dna;
    }));
}

void MissionStageInfo::GenerateMissionByMode(ActiveMissionType slot) {
    const Mission& mission = *MissionOf(slot);
    // Replaced even if the slot is inactive or no template has its mode, which leaves a stage
    // without sections.
    currentStageData = NewStage();
    for (const StageDataMission& shape : stageDatas) {
        if (!mission.isActive || shape.primaryMissionType != mission.modeType) continue;
        currentStageDataMission = shape;
        InitiateSectionData(difficulty, shape, *currentStageData);
    }
}

Ref<StageData> MissionStageInfo::GenerateDailyMission(ActiveMissionType slot) {
    // Set before NewStage, which copies it into the stage. It stays at Medium afterwards, and
    // GenerateMissionByMode reads the same member.
    difficulty = Difficulty::Medium;
    const Ref<StageData> stage = NewStage();
    // The template is drawn a random number of times and the last draw is kept. Every generation draws in the same
    // order, so that one seed always gives the same day of missions.
    for (int draws = Random::Range(1, 11); draws > 0; --draws) currentStageDataMission = Random::Pick(stageDatas);
    InitiateSectionData(difficulty, currentStageDataMission, *stage);
    // Daily slots get their mode from the draw, whereas CheckSlots ties each Free slot to a fixed
    // one.
    MissionOf(slot)->modeType = currentStageDataMission.primaryMissionType;
    return stage;
}

Ref<StageData> MissionStageInfo::NewStage() const {
    const Ref<StageData> stage = Content::Make<StageData>();
    stage->gameMode = GameMode::Mission;
    stage->difficultyCampaign = difficulty;
    RandomArena(*stage, Random::Range(0, Config::USED_ARENA));
    // One or two draws. The first adds a kind in any case and the second adds only Human, so the
    // stage ends up with one or two entries.
    for (int draws = Random::Range(1, 3); draws > 0; --draws) {
        RandomEnemyType(*stage, Random::Range(0, kEnumCount<EnemyType>));
    }
    return stage;
}

void MissionStageInfo::InitiateSectionData(Difficulty level, const StageDataMission& data, StageData& stage) const {
    const Mode primary = data.primaryMissionType;
    // Stops before any section is made or drawn, so the stage is left without sections.
    if (!EnumUtils::IsDeclared(primary)) {
        Log::Error("ERR::Can't find objective type::{}::InitiateSectionData()", AssetName());
        return;
    }

    const int count = RandomSectionNum(level, data);
    // Drawn for a finale as well, which keeps the number of draws up to here independent of the
    // mode.
    const int drawnPosition = Random::Range(0, count);
    // A finale comes last, whatever place was drawn for it.
    const bool isFinale = IsFinale(primary);
    for (int position = 0; position < count; ++position) {
        if (!isFinale && position == drawnPosition) {
            stage.sections.push_back(FillSectionData(level, primary, stage.enemyTypes, count, true));
            continue;
        }
        const Mode mode = Random::Pick(data.possibleMissionType);
        // A mode is drawn for every place, also for the finale's own, where the draw decides nothing.
        if (isFinale && position == count - 1) break;
        // The place is dropped and not drawn again, so a stage can have fewer sections than count.
        // The goals are still sized by count.
        if (mode == primary && !MayRepeat(mode)) continue;
        stage.sections.push_back(FillSectionData(level, mode, stage.enemyTypes, count, false));
    }
    // With a count of 3 and Duel as primary, places 0 and 1 are filled from the possible modes,
    // the third draw ends the loop, and the Duel is added here.
    if (isFinale && count > 0) stage.sections.push_back(FillSectionData(level, primary, stage.enemyTypes, count, true));
}

Ref<SectionData> MissionStageInfo::FillSectionData(Difficulty level, Mode modeType,
                                                   const std::vector<EnemyType>& enemyTypes, int sectionNum,
                                                   bool isPrimary) const {
    const Ref<SectionData> section = Content::Make<SectionData>();
    if (!EnumUtils::IsDeclared(modeType)) {
        Log::Error("ERR::Can't find objective type::{}::FillSectionData()", AssetName());
        return section;
    }

    section->isPrimaryMission = isPrimary;
    // Picking needs at least one candidate, which CheckModes demands for each mode.
    section->chunk = {Random::Pick(ChunkCandidates(modeType))};
    section->SetIsSpawnedUnitActivelySearching(true);
    section->SetUseSpawner(modeType != Mode::Duel);
    if (section->UseSpawner()) AssignSpawners(*section, SpawnerIndexes(level, enemyTypes));

    // Must run before the targets are added, because AddTarget reads the amount set here to know
    // how many entries TakeDown needs.
    SetObjectives(*section, modeType, level, sectionNum);
    for (const SpecificUnitGroup* group : TargetGroups(modeType, level, enemyTypes)) {
        AddTarget(*section, modeType, Random::Pick(group->targetObjects).Get());
    }
    return section;
}

void MissionStageInfo::SetObjectives(SectionData& section, Mode mode, Difficulty level, int sectionNum) const {
    using Caption = ObjectiveContentType;
    using enum ObjectiveCondition;
    // Caption and win objective take the same amount, so they cannot disagree. For SpecificUnit
    // and GoAcrossLine it is kept only in the section's info.
    const auto goal = [&](Caption caption, int amount, ObjectiveCondition condition) {
        section.info.type = caption;
        section.info.variableAmount = amount;
        Objective& objective = AddObjective(section.winObjectives, mode, condition);
        if (condition == UnitCount) objective.unitCount = amount;
        if (condition == Time) objective.time = static_cast<float>(amount);
    };

    switch (mode) {
        case Mode::Hunt:
            // A draw of 7 in a mission of 2 sections gives 14 / 3 = 4, which Medium raises to 6.
            goal(Caption::count, Scaled(GetRandomNum({5, 10}, 3, sectionNum), kCountFactors, level), UnitCount);
            break;
        case Mode::TakeDown:
            // A draw of 2 in 3 sections gives 6 / 4 = 1, which stays 1 on Medium, where 1.5 is
            // cut, and becomes 2 on Hard.
            goal(Caption::target, Scaled(GetRandomNum({1, 2}, 4, sectionNum), kCountFactors, level), SpecificUnit);
            break;
        case Mode::Survive:
            goal(Caption::survive, Scaled(ShareOf(kSurviveSeconds, sectionNum), kTimeFactors, level), Time);
            break;
        case Mode::Duel: goal(Caption::sDuel, 0, SpecificUnit); break;
        case Mode::DestroyBase:
            goal(Caption::destroy, Scaled(ShareOf(kBaseDamage, sectionNum), kCountFactors, level), SpecificUnit);
            break;
        case Mode::DefendBase:
            goal(Caption::defend, Scaled(ShareOf(kDefendSeconds, sectionNum), kTimeFactors, level), Time);
            // Time wins and the protected unit loses. SectionData's check wants this lose
            // objective wherever unitToProtect is filled.
            AddObjective(section.loseObjectives, mode, SpecificUnit);
            break;
        case Mode::Escape: goal(Caption::escape, Scaled(kEscapeDistance, kTimeFactors, level), GoAcrossLine); break;
    }
}

std::vector<Ref<Object>> MissionStageInfo::ChunkCandidates(Mode mode) const {
    std::vector<Ref<Object>> candidates;
    for (const Chunks& group : chunksData) {
        for (const Ref<Object>& chunk : group.chunk) {
            const Ref<ChunkData> data = chunk ? chunk->Get<ChunkData>() : nullptr;
            if (!data) continue;
            // Naming a mode twice doubles the chunk's chances.
            const auto weight =
                std::ranges::count(group.canUseIn, mode) * std::ranges::count(data->canUsedOnGameModes, mode);
            // The two counts multiply: named twice by the group and three times by the chunk, a
            // mode gives 6 copies. If either does not name it, the chunk is left out.
            candidates.insert(candidates.end(), weight, chunk);
        }
    }
    return candidates;
}

std::vector<int> MissionStageInfo::SpawnerIndexes(Difficulty level, const std::vector<EnemyType>& enemyTypes) const {
    std::vector<int> indexes;
    for (int i = 0; i < std::ssize(missionSpawnerSetDatas); ++i) {
        const MissionSpawnerData& entry = missionSpawnerSetDatas[i];
        // The position goes in once for each time the entry's type occurs in enemyTypes, so a kind
        // that is not in the stage adds nothing.
        if (entry.difficulty == level) indexes.insert(indexes.end(), std::ranges::count(enemyTypes, entry.type), i);
    }
    return indexes;
}

void MissionStageInfo::AssignSpawners(SectionData& section, std::vector<int> tableIndexes) const {
    std::vector<Ref<SpawnerPackData>> packs;
    for (const int index : tableIndexes) {
        // One table entry can bring several packs, so the packs and the indexes need not match in
        // number. The call to at() throws on a position outside the table.
        std::ranges::copy(missionSpawnerSetDatas.at(index).spawnerSetDatas, std::back_inserter(packs));
    }
    section.SetSpawnerSetDatas(std::move(packs));
    section.spawnerSetDataIndex = std::move(tableIndexes);
}

std::vector<const SpecificUnitGroup*> MissionStageInfo::TargetGroups(Mode mode, Difficulty level,
                                                                     const std::vector<EnemyType>& enemyTypes) const {
    std::vector<const SpecificUnitGroup*> groups;
    // Returning nothing here means FillSectionData adds no targets for Hunt, Survive and Escape.
    if (std::ranges::count(kModesWithTargets, mode) == 0) return groups;
    for (const SpecificUnitGroup& group : specificUnitGroups) {
        // Human has no target groups of its own, so a stage with Human and another kind takes its
        // targets from the other kind.
        const bool fits =
            group.modeType == mode && group.enemyType != EnemyType::Human && Contains(enemyTypes, group.enemyType);
        // The pointers lead into specificUnitGroups and hold only while that list is unchanged. A
        // level named twice adds the group twice, and so a second target.
        if (fits) groups.insert(groups.end(), std::ranges::count(group.difficulty, level), &group);
    }
    return groups;
}

int MissionStageInfo::RandomSectionNum(Difficulty level, const StageDataMission& data) {
    if (level == Difficulty::Hard) return data.maxSectionNum;
    if (level != Difficulty::Medium) return 1;
    // Medium avoids the minimum where there is a choice: 1 to 3 sections gives 2 or 3, while 1 to
    // 1 gives 1. The upper end of Range is not drawn, hence the + 1.
    return Random::Range(data.minSectionNum + (data.maxSectionNum > 1 ? 1 : 0), data.maxSectionNum + 1);
}

void MissionStageInfo::RandomArena(StageData& stage, int randomArena) {
    stage.backgroundArena = static_cast<BGArena>(randomArena);
}

void MissionStageInfo::RandomEnemyType(StageData& stage, int randomEnemyType) {
    const auto kind = static_cast<EnemyType>(randomEnemyType);
    if (stage.enemyTypes.empty()) {
        // A stage does not start out with a drawn Human: the kind is drawn again from the values 0
        // and 1. Later draws count only if they are Human.
        stage.enemyTypes.push_back(kind == EnemyType::Human ? static_cast<EnemyType>(Random::Range(0, 2)) : kind);
    } else if (kind == EnemyType::Human) {
        stage.enemyTypes.push_back(kind);
    }
}

int MissionStageInfo::GetRandomNum(std::array<int, 2> variable, int scaling, int sectionNum) {
    // Multiplying before the integer division keeps more of the value: 5 * 2 / 3 is 3, while 5 / 3
    // * 2 would be 2. More sections raise the result, and it is at least 1.
    return std::max(Random::Range(variable[0], variable[1] + 1) * sectionNum / scaling, 1);
}

float MissionStageInfo::GetMutiplicationByDifficulty(const std::array<float, 3>& value, Difficulty level) {
    // Any level but Medium and Hard, None included, takes the first factor.
    return value[level == Difficulty::Hard ? 2 : level == Difficulty::Medium ? 1 : 0];
}

void MissionStageInfo::Check(Problems& problems) const {
    CheckSlots(problems);
    CheckModes(problems);
    for (const Difficulty level : kMissionDifficulties) {
        for (const EnemyType kind : EnumUtils::ToArray<EnemyType>()) CheckEnemies(problems, level, kind);
    }
    for (const SpecificUnitGroup& group : specificUnitGroups) {
        problems.Require(!group.targetObjects.empty(), "a target group is empty");
        for (const LazyRef<Object>& target : group.targetObjects) {
            // Get loads the target, so this check brings in each template that play would load on
            // demand.
            const Ref<UnitBase> unit = UnitBase::On(target.Get());
            problems.Require(unit && unit->unitData, "every target needs a UnitBase with unitData on its root");
        }
    }
}

void MissionStageInfo::CheckSlots(Problems& problems) const {
    // Returns early because the loop below dereferences a mission for each slot and would fail on
    // a short list or an empty entry.
    if (missions.size() != kEnumCount<ActiveMissionType> || Contains(missions, Shared<Mission>())) {
        problems.Require(false, "missions needs an entry for each of the {} slots", kEnumCount<ActiveMissionType>);
        return;
    }
    for (const auto& [slot, name] : kEnumerators<ActiveMissionType>) {
        const Mission& mission = *MissionOf(slot);
        const bool isDaily = mission.missionType == MissionType::Daily;
        const Ref<Characters> prize = mission.unlockedCharacter;
        if (slot < ActiveMissionType::WorldDominion) {
            problems.Require(isDaily && mission.dailyRewardType == DailyRewardType::Dna, "{} is Daily, for Dna", name);
            problems.Require(prize && prize->isUnlockByDna && prize->CostumeAmount() == kDnaCostumes,
                             "{} needs a DNA character with {} costumes", name, kDnaCostumes);
            problems.Require(mission.maxCollectedProgress == Config::REWARD_LIMIT, "{} needs maxCollectedProgress {}",
                             name, Config::REWARD_LIMIT);
        } else if (slot == ActiveMissionType::WorldDominion) {
            problems.Require(isDaily && mission.dailyRewardType == DailyRewardType::Token && !prize,
                             "{} is Daily, for the Token, with no character", name);
        } else {
            // The Free slots must follow the order of the modes: the distance from the Hunt slot
            // is the mode's number, so the Hunt slot stands for mode 0.
            const auto mode = static_cast<Mode>(static_cast<int>(slot) - static_cast<int>(ActiveMissionType::Hunt));
            problems.Require(!isDaily && mission.isActive && mission.modeType == mode,
                             "{} is Free and active, with modeType {}", name, EnumName(mode));
        }
    }
}

void MissionStageInfo::CheckModes(Problems& problems) const {
    for (const auto& [mode, name] : kEnumerators<Mode>) {
        problems.Require(std::ranges::count(stageDatas, mode, &StageDataMission::primaryMissionType) == 1,
                         "stageDatas needs exactly one entry for {}", name);
        // An empty candidate list would leave FillSectionData nothing to pick from.
        problems.Require(!ChunkCandidates(mode).empty(), "no chunk serves {}", name);
    }
    for (const StageDataMission& shape : stageDatas) {
        const std::string_view name = EnumName(shape.primaryMissionType);
        problems.Require(!shape.possibleMissionType.empty() && !Contains(shape.possibleMissionType, Mode::Escape),
                         "{} needs possible modes, and Escape is never one", name);
        // Keeps the range in RandomSectionNum from being empty: a maximum of 3 allows a minimum of
        // 1 or 2, and a maximum of 1 only 1.
        problems.Require(shape.minSectionNum >= 1 && shape.minSectionNum <= std::max(shape.maxSectionNum - 1, 1) &&
                             shape.maxSectionNum >= 1,
                         "{} needs 1 <= minSectionNum < maxSectionNum, or both at 1", name);
    }
}

void MissionStageInfo::CheckEnemies(Problems& problems, Difficulty level, EnemyType kind) const {
    // Each kind is tested alone, since a stage may have just one and must still find spawners.
    problems.Require(!SpawnerIndexes(level, {kind}).empty(), "no spawner entry for {} at {}", EnumName(kind),
                     EnumName(level));
    if (kind == EnemyType::Human) return;
    for (const Mode mode : kModesWithTargets) {
        // Exactly one, because FillSectionData draws a target from each group found: none would
        // leave the goal without a unit, and two would add a second target.
        problems.Require(TargetGroups(mode, level, {kind}).size() == 1,
                         "{} needs exactly one target group for {} at {}", EnumName(mode), EnumName(kind),
                         EnumName(level));
    }
}

}  // namespace tt
