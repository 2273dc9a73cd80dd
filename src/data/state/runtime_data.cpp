/*
 * Carries menu position, settings and the chosen match across scene changes. Settings are read
 * from the preferences at start-up or on request, and each load of the menu scene drops the
 * match's listeners and picks the panels to show. SetStage uses stage data already at hand, or
 * stops time and loads its scene in the background; StageDataLoaded or AbandonStageLoad then ends
 * the wait and lets time run again. A set _awaitedStage marks that wait and keeps a second load
 * from starting beside it.
 */
#include "data/state/runtime_data.h"

#include "characters/fighters/character_enemy_type.h"
#include "core/config.h"
#include "core/utils/list_utils.h"
#include "engine/storage/preferences.h"
#include "menus/menu_handler.h"

namespace tt {
namespace {

constexpr std::string_view kMenuScene = "Menu";

constexpr std::string_view kMusicVolumeKey = "BGMVolume";
constexpr std::string_view kEffectsVolumeKey = "SFXVolume";
constexpr std::string_view kVoiceVolumeKey = "CharacterVolume";
constexpr std::string_view kCamShakeKey = "IsCamShakeOn";
constexpr std::string_view kStaticStickKey = "IsControllerStatic";
constexpr std::string_view kJumpButtonKey = "isJumpButton";
constexpr std::string_view kScreenTypeKey = "screenType";
constexpr std::string_view kRidazOpenedKey = "IsRidazOpened";
constexpr std::string_view kTutorialDoneKey = "TutorialDone";

/// An absent setting is stored with its default.
int LoadSetting(std::string_view key, int otherwise) {
    // Once stored, the value counts as chosen, so a different default later on does not reach a
    // player who already has the key.
    if (!Preferences::Has(key)) Preferences::SetInt(key, otherwise);
    return Preferences::GetInt(key, otherwise);
}

bool IsPerson(const Shared<VersusContainer>& slot) { return slot->isPlayer; }

// Relies on the stage panels being declared in the order of the campaigns: a campaign with value 2
// gets the panel two after RampageStage.
CampaignPanelType StageMapOf(CampaignType campaign) {
    return static_cast<CampaignPanelType>(static_cast<int>(CampaignPanelType::RampageStage) +
                                          static_cast<int>(campaign));
}

}  // namespace

TT_REGISTER(RuntimeData)

void RuntimeData::Initialize() {
    if (!stageStatuses) stageStatuses = Owner()->Add<ContentStatus>();
    // The jump button and the screen type are not read here; they wait for a call to their own
    // load methods.
    LoadVolume();
    LoadCamShake();
    LoadControllerStatic();
    if (deusDebug) {
        isRidazOpened = false;
        // Without this save, LoadUserData just below would bring the stored value back.
        SaveUserData();
    }
    LoadUserData();
    ResetPlayers();
}

void RuntimeData::OnStart() {
    SetValuesFromContentDatabase();
    CurrentDifficulty = Difficulty::None;
    Scenes::OnLoaded().Add(this, &RuntimeData::Scenes_OnLoaded);
}

void RuntimeData::Scenes_OnLoaded(const std::string& name, LoadMode /*mode*/) {
    if (name != kMenuScene) return;
    ClearAllListenerOnDinoEvent();
    if (const Ref<MenuHandler> menu = MenuHandler::Instance()) menu->SetMenuBranch(lastestBranchSelect);
    ChooseMenuPanels();
}

// Versus reopens on its last panel unless the match was left for the main menu. The stage map
// opens only after a campaign match that was neither a tutorial nor left that way; every other
// case, Mission included, resets the campaign panel. An undeclared campaign leaves the panel as it
// was.
void RuntimeData::ChooseMenuPanels() {
    if (lastestBranchSelect == MenuBranch::Versus) {
        if (isToMenu) lastestVersusPanelType = VersusPanelType::SelectPanel;
    } else if (lastestBranchSelect != MenuBranch::Campaign || isPlayingTutorial || isToMenu) {
        lastestCampaignPanelType = CampaignPanelType::SelectPanel;
    } else if (EnumUtils::IsDeclared(lastestCampaignType)) {
        lastestCampaignPanelType = StageMapOf(lastestCampaignType);
    } else {
        Log::Error("Err::{} not in this scope", static_cast<int>(lastestCampaignType));
    }
}

void RuntimeData::ClearAllListenerOnDinoEvent() {
    // A unit event added to the class must be listed here too, or its listeners would live on into
    // the next match.
    for (Event<Ref<Object>>* event :
         {&OnFirstPlayerRegistered, &OnSecondPlayerRegistered, &OnMobAlliesRegistered, &OnEnemyBossesRegistered,
          &OnEnemyBuildingsRegistered, &OnPlayerBuildingRegistered, &OnEnemyMobsRegistered, &OnEnemyElitesRegistered,
          &OnPlayerUnRegistered, &OnMobAlliesUnRegistered, &OnEnemyBossesUnRegistered, &OnEnemyMobsUnRegistered,
          &OnEnemyElitesUnRegistered}) {
        event->Clear();
    }
}

// The match to play

void RuntimeData::SetCurrentStageData(Ref<StageData> stage) {
    currentStageData = stage;
    // Clearing the stage with an empty reference keeps the last difficulty.
    if (stage) CurrentDifficulty = stage->difficultyCampaign;
}

void RuntimeData::SetStage(Ref<StageInfo> stageInfo) {
    // Must run before the assignment, because UnloadStageData works on currentStageInfo. Choosing
    // the same stage again keeps its data, and so does leaving a stage with index 0.
    if (currentStageInfo && currentStageInfo != stageInfo && currentStageInfo->stageIndex != 0) UnloadStageData();
    currentStageInfo = stageInfo;
    PresentCurrentStage();
}

// If another stage is still awaited, this does nothing for now: StageDataLoaded calls it again
// once that load has delivered.
void RuntimeData::PresentCurrentStage() {
    if (currentStageInfo->stage) {
        SetCurrentStageData(currentStageInfo->stage);
    } else if (!_awaitedStage) {
        _awaitedStage = currentStageInfo;
        asyncLoadData = Scenes::LoadInBackground(_awaitedStage->stageDataAddress, LoadMode::Additive);
        asyncLoadData->OnCompleted.Add(this, &RuntimeData::AbandonStageLoad);
        Time::SetScale(0);
    }
}

void RuntimeData::StageDataLoaded(Ref<StageData> stageData) {
    Time::SetScale(1);
    // Emptied at once, so that PresentCurrentStage below can begin another load. If A is loading
    // when B is chosen, A's arrival fills A's entry, then B's load starts and time stops again.
    // Data that nobody awaited simply becomes the current stage.
    const Ref<StageInfo> asker = std::exchange(_awaitedStage, {});
    if (!asker || !stageData) {
        SetCurrentStageData(stageData);
        return;
    }

    // Detaches AbandonStageLoad from this load. Left attached, it could run after the wait for the
    // next stage has begun and end that wait instead. It must happen before PresentCurrentStage
    // replaces asyncLoadData.
    asyncLoadData->OnCompleted.Clear();
    asker->stage = stageData;
    Scenes::Unload(asker->stageDataAddress);
    // By now the player may have picked another stage, which has been waiting its turn.
    if (currentStageInfo) PresentCurrentStage();
}

// The load has ended and no data has come. Time must not stand still for good.
void RuntimeData::AbandonStageLoad() {
    const Ref<StageInfo> asker = std::exchange(_awaitedStage, {});
    // With nothing awaited, time is left as it is.
    if (!asker) return;
    Log::Error("Err::No stage data in scene::{}::SetStage()", asker->stageDataAddress);
    Time::SetScale(1);
}

// Empties only the entry's reference; currentStageData is not touched.
void RuntimeData::UnloadStageData() {
    // What has no scene of its own could never be loaded again.
    if (currentStageInfo && !currentStageInfo->stageDataAddress.empty()) currentStageInfo->stage = {};
}

void RuntimeData::SetMissionStage(Ref<MissionStageInfo> missionStageInfo, Ref<StageData> data) {
    SetMissionStage(missionStageInfo);
    SetCurrentStageData(data);
}

EnemyType RuntimeData::PlayerEnemyType() const {
    const Ref<Object> fighter = PlayerCharacter();
    const Ref<CharacterEnemyType> kind = fighter ? fighter->Get<CharacterEnemyType>() : nullptr;
    // Drawn anew at each call, so two calls for the same fighter may disagree.
    return kind ? kind->enemyType : static_cast<EnemyType>(Random::Range(0, 2));
}

void RuntimeData::SetIsTutorialDone(bool done) {
    isTutorialDone = done;
    OnIsTutorialDoneClicked(done);
}

void RuntimeData::OnIsTutorialDoneClicked(bool done) { Preferences::SetInt(kTutorialDoneKey, done); }

// Versus

void RuntimeData::ResetPlayers() {
    // The old containers are replaced, not reset, so one that was fetched earlier no longer
    // belongs to the match.
    players.clear();
    for (int slot = 0; slot < Config::PLAYER_TOTAL; ++slot) {
        VersusContainer& player = *players.emplace_back(MakeShared<VersusContainer>());
        // Numbers start at 1: slot 0 becomes player 1, the person, and slot 1 becomes player 2,
        // the computer.
        player.playerIndex = slot + 1;
        player.isPlayer = slot == 0;
    }
}

bool RuntimeData::IsAllPlayerActive() const { return std::ranges::all_of(players, IsPerson); }
bool RuntimeData::IsAllPlayerUnActive() const { return std::ranges::none_of(players, IsPerson); }

// Levels lie one below the Difficulty values, so level 0 gives value 1 and the highest accepted
// level gives Ultra. A level outside that range is remembered but leaves CurrentDifficulty alone.
void RuntimeData::SetVersusDifficulty(int level) {
    _versusDifficulty = level;
    if (level >= 0 && level < static_cast<int>(Difficulty::Ultra)) {
        CurrentDifficulty = static_cast<Difficulty>(level + 1);
    }
}

// Stored at once, unlike the volumes, which stay in memory until SaveVolume.
void RuntimeData::SetScreenType(ScreenType type) {
    screenType = type;
    OnScreenTypeChanged.Raise(type);
    SaveScreenType();
}

// Settings

void RuntimeData::SetSfxCurrentVolume(float volume) {
    sfxCurrentVolume = volume;
    OnCurrentSfxVolumeChanged.Raise(volume);
}

void RuntimeData::LoadVolume() {
    if (!Preferences::Has(kMusicVolumeKey)) Preferences::SetFloat(kMusicVolumeKey, 1);
    // Effects and voice are treated as a pair: if either key is absent, both go back to full
    // volume.
    if (!Preferences::Has(kEffectsVolumeKey) || !Preferences::Has(kVoiceVolumeKey)) {
        Preferences::SetFloat(kEffectsVolumeKey, 1);
        Preferences::SetFloat(kVoiceVolumeKey, 1);
    }
    // No lower bound: a muted group is saved as a level far below 0.
    bgmCurrentVolume = std::min(Preferences::GetFloat(kMusicVolumeKey, 1), 1.0f);
    // Goes through the setter so that listeners hear of the loaded level. The voice key is not
    // read, since SaveVolume writes the same level to both.
    SetSfxCurrentVolume(std::min(Preferences::GetFloat(kEffectsVolumeKey, 1), 1.0f));
}

void RuntimeData::SaveVolume() {
    Preferences::SetFloat(kMusicVolumeKey, bgmCurrentVolume);
    Preferences::SetFloat(kEffectsVolumeKey, sfxCurrentVolume);
    Preferences::SetFloat(kVoiceVolumeKey, sfxCurrentVolume);
}

void RuntimeData::LoadCamShake() { isCamShakeOn = LoadSetting(kCamShakeKey, true) != 0; }
void RuntimeData::SaveCamShake() { Preferences::SetInt(kCamShakeKey, isCamShakeOn); }
void RuntimeData::LoadControllerStatic() { isControllerStatic = LoadSetting(kStaticStickKey, false) != 0; }
void RuntimeData::SaveControllerStatic() { Preferences::SetInt(kStaticStickKey, isControllerStatic); }
void RuntimeData::LoadJumpButton() { isJumpButton = LoadSetting(kJumpButtonKey, false) != 0; }
void RuntimeData::SaveJumpButton() { Preferences::SetInt(kJumpButtonKey, isJumpButton); }
void RuntimeData::LoadUserData() { isRidazOpened = LoadSetting(kRidazOpenedKey, false) != 0; }
void RuntimeData::SaveUserData() { Preferences::SetInt(kRidazOpenedKey, isRidazOpened); }

void RuntimeData::LoadScreenType() {
    const auto stored = static_cast<ScreenType>(LoadSetting(kScreenTypeKey, static_cast<int>(screenType)));
    // A stored number that matches no declared type is ignored and the present one stays. No event
    // is raised either way.
    if (EnumUtils::IsDeclared(stored)) screenType = stored;
}

void RuntimeData::SaveScreenType() { Preferences::SetInt(kScreenTypeKey, static_cast<int>(screenType)); }

}  // namespace tt
