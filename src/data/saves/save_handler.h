#pragma once

#include "core/singleton.h"
#include "data/saves/daily_records.h"
#include "data/saves/save_records.h"

namespace tt {

class CharacterSelection;
class RuntimeData;

/// Turns the player's progress into the save files and back. It is created after RuntimeData and CharacterSelection.
class SaveHandler : public AppSingleton<SaveHandler> {
public:
    /// Writes save.json and campaign.json.
    void Save();
    /// Reads both, creating, migrating or repairing them as needed, and ends by saving.
    void Load();

    /// Reads, repairs and rewrites the daily missions, or generates the first ones. It needs the mission generator.
    void LoadDaily();
    /// Makes the record the current one and writes it.
    void SaveDaily(SaveDailyMission dailyMission);
    /// New stages until the next midnight, saved. The daily reset is (true, false, false, true, true).
    SaveDailyMission GenerateDailyMission(bool resetDay, bool resetProgress, bool resetActive, bool isDayReset,
                                          bool isHaveData);

protected:
    void Initialize() override;

private:
    void ReadProgress();

    // Records of the current state, of a first start, and of a migration
    SaveData CollectSaveData() const;
    SaveCampaign CollectSaveCampaign() const;
    SaveData SetSaveDataToDefault() const;
    SaveCampaign SetSaveCampaignToDefault();
    void SetSaveCampaignToDefault(SaveData& saveData);
    StageStatusList FirstStatuses(CampaignType type) const;

    // Repairs after a change of content
    void ValidateSaveData(SaveData& saveData) const;
    void ValidateStageSaveData(StageStatusList& statuses, CampaignType type) const;
    void ValidateUnlockSaveCampaignData(SaveCampaign& saveCampaign) const;
    void ValidateCampaignSaveData(SaveCampaign& saveCampaign) const;

    // Applying what was read
    void LoadUnlockSaveCampaignData(const SaveCampaign& saveCampaign);
    void LoadCampaignStage(const SaveCampaign& saveCampaign);
    void LoadStage(const SaveData& saveData);
    void LoadUnlockedCharacter(const SaveData& saveData);
    void CheckingCharacterbyCampaign(const SaveCampaign& saveCampaign);
    void LoadSelection(int character, int costume, bool isEnemy);
    void LatestPlayerSelected(const SaveData& saveData);
    void LatestEnemySelected(const SaveData& saveData);
    void VersusDifficulty(const SaveData& saveData);
    void LatestArenaSelected(const SaveData& saveData);
    void LatestVersusStageSelected(const SaveData& saveData);

    // Costumes are won only once, so after the loss of save.json the other two files must vouch for them.
    static void NoteLostCostumes();
    void RestoreStageCostumes();
    void RestoreDnaCostumes();

    // Daily missions
    std::optional<SaveDailyMission> ReadDaily();
    std::vector<Shared<DailyStage>> GenerateDailyStages(bool resetDay, bool resetProgress, bool resetActive,
                                                        bool isDayReset, bool isHaveData) const;
    static SaveDailyMission ValidateOldAndNewSaveDaily(const OldSaveDailyMission& old);
    static void ValidateResetTarget(SaveDailyMission& record);
    void ValidateSlots(SaveDailyMission& record) const;
    void ValidateToken(const SaveDailyMission& record) const;
    void ValidateMissionData(SaveDailyMission& record) const;
    void ValidateStageData(SaveDailyMission& record) const;

    Ref<CharacterSelection> characterSelection;
    Ref<RuntimeData> runtimeData;
    bool _isLoading = false;        ///< Holds back the saves that the setters of half-loaded state ask for.
    bool _hasReadOldDaily = false;  ///< The old file may go as soon as the new one has been written.

    TT_DESCRIBE(SaveHandler, Component, characterSelection, runtimeData)
};

}  // namespace tt
