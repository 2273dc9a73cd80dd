/*
 * Reads, repairs, generates and writes the record of the daily missions. LoadDaily takes the older
 * file or else the newer one, fills an empty record with fresh stages, mends the rest against the
 * mission generator and ends by writing the result. ValidateSlots has to come first, since the
 * later steps use the slots it leaves. GenerateDailyMission is the second way in: it builds a
 * whole record and hands it to the same SaveDaily, which both writes the record and makes it the
 * current one.
 */
#include "core/utils/list_utils.h"
#include "data/missions/daily_conversion.h"
#include "data/saves/read_record.h"
#include "data/saves/save_handler.h"
#include "data/state/character_selection.h"
#include "data/state/runtime_data.h"

namespace tt {
namespace {

/// Far beyond what play reaches; it keeps sums with a saved count from overflowing.
constexpr int kLargestCount = 9999;

DateSave NextMidnight() { return DateSave::From(Clock::Today() + std::chrono::days(1)); }

/// The next midnight is at most a day away. The hour beyond allows for a clock that is put back a little, as at the end
/// of summer time.
constexpr auto kLatestReset = std::chrono::days(1) + std::chrono::hours(1);

// An unset target or one that is no real date is mended on loading; one that is a real date must be due in time.
bool IsDueInTime(const DateSave& target) {
    // At 10:00 on the 5th, a target up to 11:00 on the 6th passes, and midnight at the start of
    // the 7th does not.
    const std::optional<LocalTime> time = target.ToTime();
    return !time || *time <= Clock::Now() + kLatestReset;
}

// Gives the first stage of that slot, or `stages.end()`. ValidateMissionData also uses the result
// as the place to insert at.
auto FindSlot(std::vector<Shared<DailyStage>>& stages, ActiveMissionType slot) {
    return std::ranges::find(stages, slot, [](const Shared<DailyStage>& stage) { return stage->missionIndex; });
}

// The last value is worked out from the content type: false for sDuel, true for the rest.
DailySection Migrated(const OldDailySection& old) {
    return {old, {old.spawnerSetDatas}, old.contentType != ObjectiveContentType::sDuel};
}

Shared<DailyStage> Migrated(const OldDailyStage& old) {
    DailyStage stage{old, {old.enemyType}, {}};
    for (const OldDailySection& section : old.sections) stage.sections.push_back(Migrated(section));
    return MakeShared<DailyStage>(std::move(stage));
}

}  // namespace

bool CouldBeWritten(const SaveDailyMission& record) { return IsDueInTime(record.resetTarget); }
// Only the reset target is judged here. Slots or counts out of range pass, and are repaired by
// LoadDaily once the record is converted.
bool CouldBeWritten(const OldSaveDailyMission& record) { return IsDueInTime(record.resetTarget); }

void SaveHandler::LoadDaily() {
    // The steps below dereference the generator, so without one nothing is read, and the files
    // stay as they are.
    if (!runtimeData->MissionGenerator()) {
        Log::Warning("Warn::No mission generator::{}::LoadDaily()", Owner()->Name());
        return;
    }

    // With no readable record, an empty one takes the path of a first start below.
    SaveDailyMission record = ReadDaily().value_or(SaveDailyMission{});
    ValidateSlots(record);
    // Tested after ValidateSlots, so a record that has lost all its stages there is refilled as
    // well. Its old target is replaced too, and the new stages last until the next midnight.
    if (record.activedDailyMissions.empty()) {
        runtimeData->ResetMissionProgress();
        record.resetTarget = NextMidnight();
        record.activedDailyMissions = GenerateDailyStages(true, true, true, false, false);
    }
    ValidateResetTarget(record);
    ValidateToken(record);
    ValidateMissionData(record);
    ValidateStageData(record);
    // Written even when nothing needed repair, because this is also what carries a converted old
    // record into the new file.
    SaveDaily(std::move(record));
    RestoreDnaCostumes();
}

std::optional<SaveDailyMission> SaveHandler::ReadDaily() {
    // The old file goes before the new one, but is converted only once while its deletion is
    // pending. If the new file could not be written, a second load gets its text from the save
    // system's memory, with the progress made since.
    if (!_hasReadOldDaily) {
        if (const auto old = ReadRecord<OldSaveDailyMission>(SaveSystem::SAVE_DAILY)) {
            _hasReadOldDaily = true;
            return ValidateOldAndNewSaveDaily(*old);
        }
    }
    return ReadRecord<SaveDailyMission>(SaveSystem::SAVE_NEW_DAILY);
}

void SaveHandler::SaveDaily(SaveDailyMission dailyMission) {
    // The JSON must be made before the next line moves the record away.
    const bool isWritten = SaveSystem::SaveDaily(ToJson(dailyMission));
    runtimeData->SetDailyMission(std::move(dailyMission));
    // The flag is cleared only after a successful write. A failed one leaves both flag and old
    // file in place, and the next SaveDaily that succeeds deletes it.
    if (isWritten && std::exchange(_hasReadOldDaily, false)) SaveSystem::DeleteByPath(SaveSystem::SAVE_DAILY);
}

SaveDailyMission SaveHandler::GenerateDailyMission(bool resetDay, bool resetProgress, bool resetActive, bool isDayReset,
                                                   bool isHaveData) {
    SaveDailyMission record{
        .resetTarget = NextMidnight(),
        .playerHasToken = isHaveData && runtimeData->DailyMission().playerHasToken,
        .activedDailyMissions = GenerateDailyStages(resetDay, resetProgress, resetActive, isDayReset, isHaveData)};
    // Copying the record copies the pointers, not the stages, so the returned record refers to the
    // same stages as the one passed on.
    SaveDaily(record);
    return record;
}

std::vector<Shared<DailyStage>> SaveHandler::GenerateDailyStages(bool resetDay, bool resetProgress, bool resetActive,
                                                                 bool isDayReset, bool isHaveData) const {
    std::vector<Shared<DailyStage>> stages;
    for (const ActiveMissionType slot : runtimeData->GetListActiveDailyMission(isDayReset, isHaveData)) {
        stages.push_back(runtimeData->GenerateDailyStage(slot, resetDay, resetProgress, resetActive));
    }
    return stages;
}

SaveDailyMission SaveHandler::ValidateOldAndNewSaveDaily(const OldSaveDailyMission& old) {
    SaveDailyMission record{old.resetTarget, old.playerHasToken, {}};
    for (const OldDailyStage& stage : old.activedDailyMissions) record.activedDailyMissions.push_back(Migrated(stage));
    return record;
}

void SaveHandler::ValidateResetTarget(SaveDailyMission& record) {
    // An unset target gives the player until the next midnight. One that is set but is no real
    // date, such as a 31 February, becomes the start of today, which has already passed. A real
    // date stays.
    if (!record.resetTarget.IsSet()) {
        record.resetTarget = NextMidnight();
    } else if (!record.resetTarget.ToTime()) {
        record.resetTarget = DateSave::From(Clock::Today());
    }
}

// Drops what belongs to no daily slot, and brings the counts of the rest into range.
void SaveHandler::ValidateSlots(SaveDailyMission& record) const {
    const std::vector<Shared<Mission>>& slots = runtimeData->MissionGenerator()->Missions();
    std::erase_if(record.activedDailyMissions, [&](const Shared<DailyStage>& stage) {
        const int slot = static_cast<int>(stage->missionIndex);
        // The range test must stand first, as it guards the subscript: with 5 missions, index 7 is
        // dropped without reading `slots[7]`.
        return !ListUtils::HasIndex(slots, slot) || slots[slot]->missionType != MissionType::Daily;
    });
    for (const Shared<DailyStage>& stage : record.activedDailyMissions) {
        // A count of -3 becomes 0, and 20000 becomes 9999.
        stage->currentCollectedProgress = Clamp(stage->currentCollectedProgress, 0, kLargestCount);
        stage->unlockedCostumeIndex = Clamp(stage->unlockedCostumeIndex, 0, kLargestCount);
    }
}

void SaveHandler::ValidateToken(const SaveDailyMission& record) const {
    characterSelection->ValidateDominatorCostumeWithTokenPossession(record.playerHasToken);
}

// Mirrors the record into the slots, and gives a mission that is new to the game its place ahead of the token's.
void SaveHandler::ValidateMissionData(SaveDailyMission& record) const {
    std::vector<Shared<DailyStage>>& stages = record.activedDailyMissions;
    // Both searches are repeated for each slot, because an insertion invalidates the iterators.
    // With A and WorldDominion saved and B and C missing, B and then C go in before WorldDominion,
    // giving A, B, C, WorldDominion. If WorldDominion itself is absent, nothing is added.
    for (const ActiveMissionType slot : runtimeData->GetListActiveDailyMission(false, true)) {
        if (const auto saved = FindSlot(stages, slot); saved != stages.end()) {
            const DailyStage& stage = **saved;
            runtimeData->MissionGenerator()->UpdateActiveMission(
                slot, stage.isCollectedToday, stage.currentCollectedProgress, stage.unlockedCostumeIndex);
        } else if (const auto token = FindSlot(stages, ActiveMissionType::WorldDominion); token != stages.end()) {
            const Shared<DailyStage> added = runtimeData->GenerateDailyStage(slot, true, true, false);
            added->isActive = true;
            stages.insert(token, added);
        }
    }
}

void SaveHandler::ValidateStageData(SaveDailyMission& record) const {
    for (Shared<DailyStage>& stage : record.activedDailyMissions) {
        // Set ahead of the test, so that it also holds for the stages that are kept.
        stage->difficulty = Difficulty::Medium;
        if (DailyConversion::IsPlayable(*stage, *runtimeData->MissionGenerator())) continue;

        // Copied out before the stage is replaced. Writing it back through the base class changes
        // only the DailyProgress part, so the player's progress survives while the rest comes from
        // the new stage.
        const DailyProgress progress = *stage;
        stage = runtimeData->GenerateDailyStage(progress.missionIndex, true, false, false);
        static_cast<DailyProgress&>(*stage) = progress;
    }
}

}  // namespace tt
