/*
 * Defines the records for the player's progress: SaveData holds costumes, last choices and
 * unlocked modes, and SaveCampaign holds the unlocks and stage statuses by game mode and campaign
 * type. Each type names its members a second time in TT_RECORD, in the order of their declaration,
 * so a change to a member has to be made in both places.
 */
#pragma once

#include "core/game_types.h"
#include "data/definitions/stage_status.h"

// What save.json and campaign.json hold. The members' names and order are the file format.

namespace tt {

class CharacterSaveData {
public:
    CharacterSaveData() = default;
    CharacterSaveData(int characterIndex, std::vector<bool> areCostumesUnlocked)
        : _characterIndex(characterIndex), _areCostumesUnlocked(std::move(areCostumesUnlocked)) {}

    int CharacterIndex() const { return _characterIndex; }
    // The reference is to the member itself: SetAreCostumesUnlocked changes what it shows, and it
    // must not outlive the object.
    const std::vector<bool>& AreCostumesUnlocked() const { return _areCostumesUnlocked; }
    void SetAreCostumesUnlocked(std::vector<bool> flags) { _areCostumesUnlocked = std::move(flags); }

private:
    int _characterIndex = 0;
    // One flag for each costume, by position: true, false, true means that costumes 0 and 2 are
    // unlocked.
    std::vector<bool> _areCostumesUnlocked;

    TT_RECORD(CharacterSaveData, _characterIndex, _areCostumesUnlocked)
};

struct SaveData {
    bool isTutorialHasDone = false;
    std::vector<CharacterSaveData> characterSaveDatas;
    // The choices from here on start at 0, so a record that nobody has filled in points at the
    // first entry of each list.
    int latestHeroCharacterSelected = 0;
    int latestHeroCostumeSelected = 0;
    int latestVillainCharacterSelected = 0;
    int latestVillainCostumeSelected = 0;
    int versusDifficulty = 0;
    int latestArenaSelected = 0;
    int latestVersusStageSelected = 0;
    // Rampage and Hunter. They are only read when there is no campaign file.
    StageStatusList heroStageStatuses;
    StageStatusList villainStageStatuses;
    bool isVersusModeUnlocked = false;
    bool isMissionModeUnlocked = false;

    TT_RECORD(SaveData, isTutorialHasDone, characterSaveDatas, latestHeroCharacterSelected, latestHeroCostumeSelected,
              latestVillainCharacterSelected, latestVillainCostumeSelected, versusDifficulty, latestArenaSelected,
              latestVersusStageSelected, heroStageStatuses, villainStageStatuses, isVersusModeUnlocked,
              isMissionModeUnlocked)
};

struct ModeStatusData {
    std::vector<bool> unlock;
    // The braces make this the enumerator of value 0 instead of leaving it indeterminate.
    GameMode gameMode{};

    TT_RECORD(ModeStatusData, unlock, gameMode)
};

struct StageStatusData {
    std::vector<bool> unlock;
    CampaignType campaignType{};
    StageStatusList stageStatuses;

    TT_RECORD(StageStatusData, unlock, campaignType, stageStatuses)
};

struct SaveCampaign {
    std::vector<ModeStatusData> modeStatusDatas;
    std::vector<StageStatusData> stageStatusDatas;

    TT_RECORD(SaveCampaign, modeStatusDatas, stageStatusDatas)
};

}  // namespace tt
