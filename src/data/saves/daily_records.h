#pragma once

#include "core/game_types.h"
#include "engine/base/shared.h"
#include "engine/content/type_info.h"
#include "engine/storage/clock.h"

#include <string>
#include <vector>

// What newdaily.json holds. The members' names, spelling and order are the file format.

namespace tt {

/// A reading of the local clock.
struct DateSave : CalendarTime {
    static DateSave From(LocalTime time) { return {Clock::ToCalendar(time)}; }
    bool IsSet() const { return year != 0 || month != 0 || day != 0; }
    /// Nothing for a date that does not exist.
    std::optional<LocalTime> ToTime() const { return Clock::FromCalendar(*this); }

    TT_RECORD(DateSave, year, month, day, hour, minute, second)
};

/// Entry b of group a in one of the mission generator's tables.
struct IntIndex {
    int a = 0;
    int b = 0;

    TT_RECORD(IntIndex, a, b)
};

struct DailyObjective {
    ObjectiveModeType objectiveName{};
    ObjectiveCondition condition{};
    float time = 0;
    int unitCount = 0;

    TT_RECORD(DailyObjective, objectiveName, condition, time, unitCount)
};

/// What a section has kept through both versions of the file.
struct DailySectionBase {
    bool isPrimaryMission = false;
    IntIndex chunk;
    bool isSpawnedUnitActivelySearching = false;
    ObjectiveContentType contentType{};
    int variableAmmount = 0;
    int variableAmmount2 = 0;
    std::string bossName;
    ObjectiveType winObjectiveType{};
    std::vector<DailyObjective> winObjectives;
    std::vector<IntIndex> unitToDefeat;
    ObjectiveType loseObjectiveType{};
    std::vector<DailyObjective> loseObjetives;
    std::vector<IntIndex> unitToProtect;
};

struct DailySection : DailySectionBase {
    std::vector<int> spawnerSetDatas;  ///< Positions in the generator's spawner table.
    bool useSpawner = false;

    TT_RECORD(DailySection, isPrimaryMission, chunk, spawnerSetDatas, isSpawnedUnitActivelySearching, useSpawner,
              contentType, variableAmmount, variableAmmount2, bossName, winObjectiveType, winObjectives, unitToDefeat,
              loseObjectiveType, loseObjetives, unitToProtect)
};

/// The player's standing with a daily mission, whatever stage it has today.
struct DailyProgress {
    bool isActive = false;
    ActiveMissionType missionIndex{};
    bool isCollectedToday = false;
    int currentCollectedProgress = 0;
    int unlockedCostumeIndex = 0;  ///< The costume that it is heading for.
};

/// What a daily mission has kept through both versions of the file.
struct DailyStageBase : DailyProgress {
    bool canGetDominatorToken = false;
    GameMode gameMode{};
    Difficulty difficulty{};
    BGArena backgroundArena{};
};

/// One daily mission with the stage that was generated for it.
struct DailyStage : DailyStageBase {
    std::vector<EnemyType> enemyTypes;
    std::vector<DailySection> sections;

    TT_RECORD(DailyStage, isActive, missionIndex, isCollectedToday, currentCollectedProgress, unlockedCostumeIndex,
              canGetDominatorToken, gameMode, difficulty, backgroundArena, enemyTypes, sections)
};

struct SaveDailyMission {
    DateSave resetTarget;
    bool playerHasToken = false;
    /// In display order. Every load makes new entries; a screen that holds an old one may still read it.
    std::vector<Shared<DailyStage>> activedDailyMissions;

    /// Also true when the target is no real date.
    bool IsResetDue() const;

    TT_RECORD(SaveDailyMission, resetTarget, playerHasToken, activedDailyMissions)
};

// daily.json, from when a stage had one kind of enemy and a section one spawner set.

struct OldDailySection : DailySectionBase {
    int spawnerSetDatas = 0;

    TT_RECORD(OldDailySection, isPrimaryMission, chunk, spawnerSetDatas, isSpawnedUnitActivelySearching, contentType,
              variableAmmount, variableAmmount2, bossName, winObjectiveType, winObjectives, unitToDefeat,
              loseObjectiveType, loseObjetives, unitToProtect)
};

struct OldDailyStage : DailyStageBase {
    EnemyType enemyType{};
    std::vector<OldDailySection> sections;

    TT_RECORD(OldDailyStage, isActive, missionIndex, isCollectedToday, currentCollectedProgress, unlockedCostumeIndex,
              canGetDominatorToken, gameMode, difficulty, backgroundArena, enemyType, sections)
};

struct OldSaveDailyMission {
    DateSave resetTarget;
    bool playerHasToken = false;
    std::vector<OldDailyStage> activedDailyMissions;

    TT_RECORD(OldSaveDailyMission, resetTarget, playerHasToken, activedDailyMissions)
};

}  // namespace tt
