#pragma once

#include "core/singleton.h"
#include "data/database/content_database.h"
#include "data/database/content_status.h"
#include "data/saves/daily_records.h"
#include "data/state/unlock_data.h"
#include "data/state/versus_container.h"
#include "engine/content/lazy_ref.h"

namespace tt {

/// What one run of the game carries from scene to scene: the player's place in the menus, the match to play, the
/// settings, and progress. The rules of progress are in runtime_data_progress.cpp and runtime_data_daily.cpp.
class RuntimeData : public AppSingleton<RuntimeData> {
public:
    // Units entering and leaving the match. Every return to the menu removes all listeners.

    Event<Ref<Object>> OnFirstPlayerRegistered;
    Event<Ref<Object>> OnSecondPlayerRegistered;
    Event<Ref<Object>> OnMobAlliesRegistered;
    Event<Ref<Object>> OnEnemyBossesRegistered;
    Event<Ref<Object>> OnEnemyBuildingsRegistered;
    Event<Ref<Object>> OnPlayerBuildingRegistered;
    Event<Ref<Object>> OnEnemyMobsRegistered;
    Event<Ref<Object>> OnEnemyElitesRegistered;
    Event<Ref<Object>> OnPlayerUnRegistered;
    Event<Ref<Object>> OnMobAlliesUnRegistered;
    Event<Ref<Object>> OnEnemyBossesUnRegistered;
    Event<Ref<Object>> OnEnemyMobsUnRegistered;
    Event<Ref<Object>> OnEnemyElitesUnRegistered;

    void ClearAllListenerOnDinoEvent();

    // The player's place in the menus

    bool isFromStage = false;  ///< The menu is entered from a match.
    bool isToMenu = false;     ///< The match was left towards the main menu.
    bool isFastSwitchLock = false;
    bool isArenaRandom = false;

    /// Whether the first visit to the menu has finished loading, and whether it has played its opening.
    bool CurtainLoaded() const { return curtainLoaded; }
    void SetCurtainLoaded(bool loaded) { curtainLoaded = loaded; }
    bool GameOpenRecently() const { return gameOpenRecently; }
    void SetGameOpenRecently(bool opened) { gameOpenRecently = opened; }

    MenuBranch LatestBranchSelect() const { return lastestBranchSelect; }
    void SetLatestBranchSelect(MenuBranch branch) { lastestBranchSelect = branch; }
    CampaignType LastestCampaignType() const { return lastestCampaignType; }
    void SetLastestCampaignType(CampaignType type) { lastestCampaignType = type; }
    CampaignPanelType LastestCampaignPanelType() const { return lastestCampaignPanelType; }
    void SetLastestCampaignPanelType(CampaignPanelType panel) { lastestCampaignPanelType = panel; }
    VersusPanelType LastestVersusPanelType() const { return lastestVersusPanelType; }
    void SetLastestVersusPanelType(VersusPanelType panel) { lastestVersusPanelType = panel; }

    // Content

    Ref<ContentDatabase> contentDatabase;  ///< Exists only while the menu does.
    Ref<ContentStatus> stageStatuses;

    /// What the content database held. These stay readable after it has gone, and are empty before it has come.
    const StageList& StagesOf(CampaignType type) const { return ContentDatabase::StagesIn(*_campaigns, type); }
    Ref<MissionStageInfo> MissionGenerator() const { return _missionGenerator; }
    /// Takes over a newly arrived content database.
    void SetValuesFromContentDatabase();

    // The match to play

    Ref<StageInfo> currentStageInfo;
    Ref<StageInfo> versusStageInfo;
    Ref<MissionStageInfo> currentMissionStageInfo;
    Difficulty CurrentDifficulty = Difficulty::None;

    Ref<StageData> CurrentStageData() const { return currentStageData; }
    /// Takes over its difficulty too.
    void SetCurrentStageData(Ref<StageData> stage);
    /// If the entry's data is not at hand, time stops until its scene has delivered it.
    void SetStage(Ref<StageInfo> stageInfo);
    bool IsStageLoading() const { return static_cast<bool>(_awaitedStage); }
    void StageDataLoaded(Ref<StageData> stageData);
    void UnloadStageData();
    void SetMissionStage(Ref<MissionStageInfo> missionStageInfo) { currentMissionStageInfo = missionStageInfo; }
    void SetMissionStage(Ref<MissionStageInfo> missionStageInfo, Ref<StageData> data);

    /// The template of the player's fighter, which the match loads if nothing has yet.
    Ref<Object> PlayerCharacter() const { return playerCharacter.Get(); }
    void SetPlayerCharacter(LazyRef<Object> fighter) { playerCharacter = std::move(fighter); }
    /// Either kind of dinosaur, at random, for a fighter that does not say.
    EnemyType PlayerEnemyType() const;
    bool IsUseDominatorAura() const { return isUseDominatorAura; }
    void SetIsUseDominatorAura(bool used) { isUseDominatorAura = used; }

    bool IsPlayingTutorial() const { return isPlayingTutorial; }
    void SetIsPlayingTutorial(bool playing) { isPlayingTutorial = playing; }
    bool IsTutorialDone() const { return isTutorialDone; }
    void SetIsTutorialDone(bool done);
    void OnIsTutorialDoneClicked(bool done);

    // Versus

    bool isMultiplayerVersus = false;
    std::vector<Shared<VersusContainer>> players;
    Event<bool> OnIsPlayerChanged;
    Event<ScreenType> OnScreenTypeChanged;

    /// A person against the computer, with no wins yet.
    void ResetPlayers();
    bool IsAllPlayerActive() const;
    bool IsAllPlayerUnActive() const;
    /// 0 to 3 stand for Easy to Ultra and set CurrentDifficulty. A save may hold any number.
    int VersusDifficulty() const { return _versusDifficulty; }
    void SetVersusDifficulty(int level);
    ScreenType GetScreenType() const { return screenType; }
    void SetScreenType(ScreenType type);

    // Settings, kept in the preferences

    bool isCamShakeOn = true;
    bool isControllerStatic = false;
    bool isJumpButton = false;
    Event<float> OnCurrentSfxVolumeChanged;

    float BgmCurrentVolume() const { return bgmCurrentVolume; }
    void SetBgmCurrentVolume(float volume) { bgmCurrentVolume = volume; }
    float SfxCurrentVolume() const { return sfxCurrentVolume; }
    void SetSfxCurrentVolume(float volume);
    /// Whether the secret character's portal has been opened.
    bool IsRidazOpened() const { return isRidazOpened; }
    void SetIsRidazOpened(bool opened) { isRidazOpened = opened; }

    void LoadVolume();
    void SaveVolume();
    void LoadCamShake();
    void SaveCamShake();
    void LoadControllerStatic();
    void SaveControllerStatic();
    void LoadJumpButton();
    void SaveJumpButton();
    void LoadScreenType();
    void SaveScreenType();
    void LoadUserData();
    void SaveUserData();

    // Progress

    std::vector<UnlockModeData> unlockModeDatas;
    std::vector<UnlockCampaignData> unlockCampaignDatas;
    // The numbers of unlocked stages when the content database arrived.
    int latestRampageStageIndex = 0;
    int latestHunterStageIndex = 0;
    int latestGaiaStageIndex = 0;
    int latestTitanStageIndex = 0;

    /// What has no flags is open.
    bool IsModeUnlock(GameMode gameMode) const { return AreAllSet(GetUnlockModeDatas(gameMode)); }
    bool IsCampaignUnlock(CampaignType campaignType) const { return AreAllSet(GetUnlockCampaignDatas(campaignType)); }
    /// Null without an entry. Do not keep the pointer.
    UnlockModeData* GetUnlockModeData(GameMode gameMode);
    UnlockCampaignData* GetUnlockCampaignData(CampaignType campaignType);
    std::vector<bool> GetUnlockModeDatas(GameMode gameMode) const;
    std::vector<bool> GetUnlockCampaignDatas(CampaignType campaignType) const;
    /// How many of its flags are set.
    int GetCampaignUnlockProgress(CampaignType campaignType) const;
    bool IsFinalStage() const;
    /// The portal's parts are keepsakes: the secret character does not wait for them.
    bool IsRidazUnlock() const { return true; }
    int RampageCampaignStageUnlocked() const { return CountUnlockedStages(CampaignType::Rampage); }
    int HunterCampaignStageUnlocked() const { return CountUnlockedStages(CampaignType::Hunter); }
    int GaiaCampaignStageUnlocked() const { return CountUnlockedStages(CampaignType::Gaia); }
    int TitanCampaignStageUnlocked() const { return CountUnlockedStages(CampaignType::Titan); }

    // What winning the current stage grants. The first two leave the saving to their caller.
    void UnlockedNewCharacter();
    void UnlockedNextStage();
    void IndividualCampaignCheck();

    void SetNextStage();
    /// Moves on to the first stage of the next campaign.
    void SetStageOtherFaction();
    /// Gives the player the current campaign's default character.
    void SetCharacterOtherCampaignType();

    /// Sets the flags that the stages done so far grant.
    void ValidateCampaignUnlock();
    /// Makes every stage of the content database share its status with `stageStatuses`.
    void InstantiateStageStatuses();
    /// Builds all flags afresh from the stages that are done, for a save that has none.
    void InstantiateCampaignUnlockData();
    /// Saves, and reads the result back.
    void SaveData();

    // Daily missions

    bool canGetDailyMissionReward = false;  ///< The latest reward unlocked a costume.

    SaveDailyMission& DailyMission() { return dailyMission; }
    void SetDailyMission(SaveDailyMission record) { dailyMission = std::move(record); }
    Shared<Mission> GetCurrentMission() const;
    /// Empty beyond the list.
    Shared<DailyStage> GetCurrentDailyStage(int index) const;
    /// True when today's token HAS been collected; the menu's notice shows while it is false.
    bool IsTokenNotCollected() const;

    /// The slots that make up the daily list.
    std::vector<ActiveMissionType> GetListActiveDailyMission(bool isDayReset, bool isHasData);
    /// Copies the saved progress into the generator's slots.
    void ValidateActiveMission(bool isDayReset);
    void ResetMissionProgress();
    Shared<DailyStage> GenerateDailyStage(ActiveMissionType missionIndex, bool resetDay, bool resetProgress,
                                          bool resetActive);
    /// Between a playable stage and its saved form.
    Shared<DailyStage> ConvertDailyData(Ref<StageData> stageData, ActiveMissionType indexMission, bool resetDay,
                                        bool resetProgress, bool resetActive) const;
    Ref<StageData> ConvertDailyData(const DailyStage& dailyStage) const;

    /// The reward for winning the current daily mission.
    void GetDnaOrTokenReward(bool isCollectedToday, int currentCollectedProgress, bool isPlayerUseDominatorToken);
    void AddDirectReward(int currentCollectedProgress);
    void SetAdsReward(ActiveMissionType type, int reward);
    void GetTokenReward(bool isPlayerUseDominatorToken);
    /// Playing a Dominator does not spend the token.
    void UpdateDominatorAura(bool isPlayerUseDominator);
    void ResetCurrentCollectedProgress();
    /// Saves the daily record and reads it back, which replaces its entries.
    void SaveDailyData();
    void SaveDailyData(Shared<DailyStage> dailyStage);

    void Check(Problems& problems) const override;

protected:
    void Initialize() override;
    void OnStart() override;

private:
    void Scenes_OnLoaded(const std::string& name, LoadMode mode);
    void ChooseMenuPanels();
    void PresentCurrentStage();
    void AbandonStageLoad();

    int CountUnlockedStages(CampaignType type) const;
    /// Whether the stage has any to grant.
    bool GrantUnlockFlags(const StageInfo& stage);
    bool HasEarnedMissionMode() const;
    bool HasEarnedCampaignFlag(CampaignType from, CampaignType target, int flag) const;

    std::vector<Shared<DailyStage>> DailyStagesOf(ActiveMissionType slot) const;
    int TokenMissionsToAdd() const;
    bool IsOffered(ActiveMissionType slot, bool resetActive) const;
    void SaveMissionReward(DailyStage& stage, int amount);
    void GrantNextCostume(DailyStage& stage, const Mission& slot);

    bool deusDebug = false;  ///< Closes the portal again at every start.
    bool curtainLoaded = false;
    bool gameOpenRecently = false;
    MenuBranch lastestBranchSelect = MenuBranch::Main;
    CampaignType lastestCampaignType = CampaignType::Rampage;
    CampaignPanelType lastestCampaignPanelType = CampaignPanelType::SelectPanel;
    VersusPanelType lastestVersusPanelType = VersusPanelType::SelectPanel;

    Shared<std::vector<CampaignStageInfo>> _campaigns = MakeShared<std::vector<CampaignStageInfo>>();
    Ref<MissionStageInfo> _missionGenerator;
    SaveDailyMission dailyMission;

    Ref<StageData> currentStageData;
    Ref<StageInfo> _awaitedStage;  ///< Whose data scene is on its way; one is loaded at a time.
    Shared<SceneLoad> asyncLoadData;
    LazyRef<Object> playerCharacter;
    bool isUseDominatorAura = false;
    bool isPlayingTutorial = false;
    bool isTutorialDone = false;

    int _versusDifficulty = 0;
    ScreenType screenType = ScreenType::LandscapeNormal;
    float bgmCurrentVolume = 1;
    float sfxCurrentVolume = 1;
    bool isRidazOpened = false;

    TT_DESCRIBE(RuntimeData, Component, deusDebug, unlockModeDatas, unlockCampaignDatas, stageStatuses, screenType)
};

}  // namespace tt
