#pragma once

#include "data/definitions/characters.h"

// The tables that missions are generated from. Saves point into them by position, so they only ever grow at the end.

namespace tt {

class SpawnerPackData;

/// One of the slots on the mission screens. The progress of a daily one mirrors the saved DailyStage.
struct Mission {
    bool isActive = true;
    bool isCollectedToday = false;
    MissionType missionType = MissionType::Daily;
    DailyRewardType dailyRewardType = DailyRewardType::Token;
    ObjectiveModeType modeType = ObjectiveModeType::Hunt;
    PanelDirectionType directionPanel = PanelDirectionType::Left;  ///< Of its reward pop-up.
    Sprite icon;
    int maxCollectedProgress = 0;  ///< Wins for one costume.
    int currentCollectedProgress = 0;
    Ref<Characters> unlockedCharacter;  ///< Whose costumes a DNA mission earns.
    int unlockedCostumeIndex = 0;       ///< The next of them.

    TT_RECORD(Mission, isActive, missionType, dailyRewardType, modeType, directionPanel, icon, maxCollectedProgress,
              unlockedCharacter)
};

/// The shape of the missions whose main section has this mode.
struct StageDataMission {
    ObjectiveModeType primaryMissionType{};
    std::vector<ObjectiveModeType> possibleMissionType;  ///< For the other sections.
    Sprite icon;
    int minSectionNum = 1;
    int maxSectionNum = 1;

    TT_RECORD(StageDataMission, primaryMissionType, possibleMissionType, icon, minSectionNum, maxSectionNum)
};

struct MissionSpawnerData {
    EnemyType type{};
    Difficulty difficulty{};
    std::vector<Ref<SpawnerPackData>> spawnerSetDatas;

    TT_RECORD(MissionSpawnerData, type, difficulty, spawnerSetDatas)
};

/// A chunk serves a mode if both its group and its own ChunkData name it.
struct Chunks {
    std::vector<ObjectiveModeType> canUseIn;
    std::vector<Ref<Object>> chunk;

    TT_RECORD(Chunks, canUseIn, chunk)
};

/// The units from which a section draws the one to defeat or to protect. Most are fighters of the roster, which
/// load only when a mission picks them.
struct SpecificUnitGroup {
    ObjectiveModeType modeType{};
    EnemyType enemyType{};
    std::vector<Difficulty> difficulty;
    std::vector<LazyRef<Object>> targetObjects;

    TT_RECORD(SpecificUnitGroup, modeType, enemyType, difficulty, targetObjects)
};

}  // namespace tt
