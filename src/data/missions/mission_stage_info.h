#pragma once

#include "data/definitions/stage_data.h"
#include "data/missions/mission_tables.h"

#include <array>

namespace tt {

/// The mission generator: builds the stages of Mission mode from its tables, and knows which one is being played.
class MissionStageInfo : public Asset {
public:
    const std::vector<StageDataMission>& StageDatas() const { return stageDatas; }
    /// By ActiveMissionType.
    const std::vector<Shared<Mission>>& Missions() const { return missions; }
    Shared<Mission> MissionOf(ActiveMissionType slot) const { return missions.at(static_cast<int>(slot)); }
    const std::vector<MissionSpawnerData>& MissionSpawnerSetDatas() const { return missionSpawnerSetDatas; }
    const std::vector<Chunks>& ChunksData() const { return chunksData; }
    const std::vector<SpecificUnitGroup>& SpecificUnitGroups() const { return specificUnitGroups; }

    /// Of the next free mission.
    Difficulty GetDifficulty() const { return difficulty; }
    void SetDifficulty(Difficulty value) { difficulty = value; }
    Ref<StageData> CurrentStageData() const { return currentStageData; }
    void SetCurrentStageData(Ref<StageData> stage) { currentStageData = stage; }
    Shared<Mission> CurrentMission() const { return currentMission; }
    void SetCurrentMission(Shared<Mission> mission) { currentMission = std::move(mission); }
    void SetCurrentMission(ActiveMissionType mission) { currentMission = MissionOf(mission); }
    ActiveMissionType CurrentActiveMissionType() const { return currentActiveMissionType; }
    void SetCurrentActiveMissionType(ActiveMissionType slot) { currentActiveMissionType = slot; }
    /// A position in the saved list of daily missions, where one slot may appear several times.
    int CurrentDailyMissionIndex() const { return currentDailyMissionIndex; }
    void SetCurrentDailyMissionIndex(int index) { currentDailyMissionIndex = index; }
    /// What the latest stage was generated from.
    const StageDataMission& CurrentStageDataMission() const { return currentStageDataMission; }

    void UpdateActiveMission(ActiveMissionType slot, bool isCollectedToday, int currentCollectedProgress,
                             int unlockedCustomeIndex);
    void UpdateActiveMission(ActiveMissionType slot, bool isActive) { MissionOf(slot)->isActive = isActive; }
    int GetDailyDnaMissionCount() const;

    /// A free mission, into CurrentStageData. An inactive slot gets a stage without sections.
    void GenerateMissionByMode(ActiveMissionType slot);
    /// A stage of any mode, which becomes the slot's mode, at Medium.
    Ref<StageData> GenerateDailyMission(ActiveMissionType slot);

    void InitiateSectionData(Difficulty level, const StageDataMission& data, StageData& stage) const;
    /// `sectionNum` is the number of sections that share the mission's amounts.
    Ref<SectionData> FillSectionData(Difficulty level, ObjectiveModeType modeType,
                                     const std::vector<EnemyType>& enemyTypes, int sectionNum, bool isPrimary) const;
    /// Gives a section the packs of those entries of the spawner table.
    void AssignSpawners(SectionData& section, std::vector<int> tableIndexes) const;

    static int RandomSectionNum(Difficulty level, const StageDataMission& data);
    static void RandomArena(StageData& stage, int randomArena);
    /// The first kind is always a dinosaur, and only humans can join it.
    static void RandomEnemyType(StageData& stage, int randomEnemyType);
    /// A draw from the range, ends included, times `sectionNum` over `scaling`; at least 1.
    static int GetRandomNum(std::array<int, 2> variable, int scaling, int sectionNum);
    /// The values are for Easy, Medium and Hard. Every other difficulty takes Easy's.
    static float GetMutiplicationByDifficulty(const std::array<float, 3>& value, Difficulty level);

    void Check(Problems& problems) const override;

private:
    Ref<StageData> NewStage() const;
    std::vector<Ref<Object>> ChunkCandidates(ObjectiveModeType mode) const;
    std::vector<int> SpawnerIndexes(Difficulty level, const std::vector<EnemyType>& enemyTypes) const;
    std::vector<const SpecificUnitGroup*> TargetGroups(ObjectiveModeType mode, Difficulty level,
                                                       const std::vector<EnemyType>& enemyTypes) const;
    void SetObjectives(SectionData& section, ObjectiveModeType mode, Difficulty level, int sectionNum) const;

    void CheckSlots(Problems& problems) const;
    void CheckModes(Problems& problems) const;
    void CheckEnemies(Problems& problems, Difficulty level, EnemyType kind) const;

    std::vector<StageDataMission> stageDatas;
    std::vector<Shared<Mission>> missions;
    std::vector<MissionSpawnerData> missionSpawnerSetDatas;
    std::vector<Chunks> chunksData;
    std::vector<SpecificUnitGroup> specificUnitGroups;

    Difficulty difficulty = Difficulty::Easy;
    Ref<StageData> currentStageData;
    Shared<Mission> currentMission;
    ActiveMissionType currentActiveMissionType{};
    int currentDailyMissionIndex = 0;
    StageDataMission currentStageDataMission;

    TT_DESCRIBE(MissionStageInfo, Asset, stageDatas, missions, missionSpawnerSetDatas, chunksData, specificUnitGroups)
};

}  // namespace tt
