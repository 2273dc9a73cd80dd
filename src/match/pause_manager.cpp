/*
 * Stops and restarts time, drives the pause panel and carries the player out of the match. Two
 * flags are kept apart: isPaused follows the panel, _isPaused follows stopped time, which other
 * callers can also ask for. Each way out must win BeginLeaving once, then writes its choice to the
 * runtime data before CanvasLoader changes the scene. The back key and a suspended app both end in
 * PauseIfPlaying, which checks the state of the match.
 */
#include "match/pause_manager.h"

#include "data/definitions/characters.h"
#include "data/definitions/stage_data.h"
#include "data/definitions/stage_info.h"
#include "data/missions/mission_stage_info.h"
#include "data/saves/save_handler.h"
#include "data/state/character_selection.h"
#include "data/state/runtime_data.h"
#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "match/game_manager.h"
#include "match/loading/canvas_loader.h"
#include "match/match_state.h"
#include "match/show_all.h"
#include "match/time/time_controller.h"
#include "menus/back_key.h"

namespace tt {
namespace {

constexpr std::string_view kMatchScene = "Building Arena";
constexpr std::string_view kMenuScene = "Menu";
// ClosePanel switches the panel off after this time, so a longer closing animation would be cut
// short.
constexpr float kPanelCloseSeconds = 0.3f;
constexpr float kStageDataPollSeconds = 0.1f;

/// A Dominator needs a token for every match.
bool MayPlayAgain() {
    const Ref<RuntimeData> runtime = RuntimeData::Instance();
    return !runtime->IsUseDominatorAura() || runtime->DailyMission().playerHasToken;
}

void Equip(Ref<Characters> character, int costume) {
    // An index outside the character's prefabs is ignored, including the -1 that a mission reward
    // can produce.
    if (!character || costume < 0 || costume >= std::ssize(character->prefabCharacter)) return;
    const Ref<CharacterSelection> selection = CharacterSelection::Instance();
    selection->SetCurrentCharacterPlayerEquip(character->characterIndexing);
    selection->SetCurrentCostumePlayerEquip(costume);
    RuntimeData::Instance()->SetPlayerCharacter(character->prefabCharacter[costume]);
    // The menu reads the choice back from the saves: unsaved, it would be lost on the way there.
    if (const Ref<SaveHandler> saves = SaveHandler::Instance()) saves->Save();
}

}  // namespace

TT_REGISTER(PauseManager)

void PauseManager::OnStart() {
    // After the final stage a campaign reward is not equipped. Missions do not consult this flag.
    if (!isMenuScene) canEquipNewCostume = !RuntimeData::Instance()->IsFinalStage();
}

void PauseManager::OnFrame() {
    if (!Input::Pressed(Key::Escape)) return;
    // Over, the match shows its end panel, and the back key takes that panel's way back where it has one.
    if (Match::IsOver() && !Match::IsReviveOnOffer() && !_isLeaving) {
        BackKey::PressWayBack();
    } else if (isPaused && IsMatchUnderWay()) {
        Resume();
    } else {
        PauseIfPlaying();
    }
}

void PauseManager::OnSuspend(bool /*suspended*/) {
    // The flag is not needed: on the way back the match is already paused, and PauseIfPlaying does
    // nothing. Unlike the back key, this waits until the match is ready.
    if (!isMenuScene && IsMatchRunning()) PauseIfPlaying();
}

bool PauseManager::IsMatchUnderWay() const {
    const Ref<GameManager> match = GameManager::Instance();
    // Testing the panel and the manager first also makes this false in a scene that lacks either.
    return pausePanel && match && !match->isGameOver && !Match::IsReviveOnOffer() && !_isLeaving;
}

// IsMatchUnderWay has already found the GameManager, so it can be used here without another check.
bool PauseManager::IsMatchRunning() const { return IsMatchUnderWay() && GameManager::Instance()->isGameReady; }

void PauseManager::SetIsGamePaused(bool paused) {
    // All covers go off first, so lifting the pause leaves none behind and a new pause shows just
    // those for the present layout.
    ShowAll(coverPanelUltimate, false);
    if (paused && !coverPanelUltimate.empty()) {
        const std::span covers(coverPanelUltimate);
        // Cover 0 spans the whole screen; covers 1 and 2 are the halves, used in a split versus
        // match. A split screen outside versus gets none.
        if (Match::Layout() != ScreenType::LandscapeSplit) {
            ShowAll(covers.first(1), true);
        } else if (Match::IsVersus()) {
            ShowAll(covers.subspan(1), true);
        }
    }
    SetIsGamePausedNotPausePanel(paused);
}

void PauseManager::SetIsGamePausedNotPausePanel(bool paused) {
    if (const Ref<TimeController> time = TimeController::Instance()) time->SetIsTimeStopped(paused);
    Time::SetScale(paused ? 0 : 1);
    _isPaused = paused;
}

void PauseManager::Pause() {
    if (Match::IsReviveOnOffer()) return;
    isPaused = true;
    SetIsGamePaused(true);
    pausePanel->SetActive(true);
}

void PauseManager::PauseIfPlaying() {
    // Checking _isPaused as well keeps the panel from opening over a tutorial page or an
    // ultimate's freeze, where closing it would set time running again.
    if (IsMatchUnderWay() && !_isPaused && !isPaused) Pause();
}

void PauseManager::Resume() {
    // isPaused stays true while the panel slides away, so the running routine is what turns down a
    // second request.
    if (isPaused && !_closing.IsRunning()) _closing = Start(ClosePanel());
}

Routine PauseManager::ClosePanel() {
    pausePanel->Get<Animator>()->SetTrigger("Close");
    // Time is scaled to 0 here, so the wait has to use real seconds. The game stays paused until
    // the slide is done.
    co_await RealSeconds(kPanelCloseSeconds);
    isPaused = false;
    SetIsGamePaused(false);
    pausePanel->SetActive(false);
}

void PauseManager::InstantResume() {
    // A close still in progress would otherwise finish later and lift a pause begun since.
    _closing.Stop();
    isPaused = false;
    if (_isPaused) SetIsGamePaused(false);
    pausePanel->SetActive(false);
}

// The exchange returns the old value: the first caller gets true, later ones false. Nothing here
// lowers the flag again.
bool PauseManager::BeginLeaving() { return !std::exchange(_isLeaving, true); }

void PauseManager::NextStage() {
    // The token is checked first, so a refusal does not use up the one way out and the player can
    // still go to the menu.
    if (!MayPlayAgain() || !BeginLeaving()) return;
    const Ref<RuntimeData> runtime = RuntimeData::Instance();
    if (runtime->IsFinalStage()) {
        runtime->SetStageOtherFaction();
        runtime->SetCharacterOtherCampaignType();
    } else {
        runtime->SetNextStage();
    }
    Start(EnterStageOnceLoaded());
}

Routine PauseManager::EnterStageOnceLoaded() {
    const Ref<RuntimeData> runtime = RuntimeData::Instance();
    // The stage info is looked up anew on each turn, after a wait of 0.1 seconds. Its stage must
    // be present before the arena can be read from it.
    do {
        co_await Seconds(kStageDataPollSeconds);
    } while (!runtime->currentStageInfo->stage);
    CharacterSelection::Instance()->SetArenaSelected(runtime->currentStageInfo->stage->backgroundArena);
    CanvasLoader::Instance()->MoveScene(kMatchScene);
}

void PauseManager::RestartGame() {
    if (!MayPlayAgain() || !BeginLeaving()) return;
    // Sets time running again, as a pause may be in force when the restart is chosen.
    SetIsGamePaused(false);
    GameManager::Instance()->RestartStage();
    CanvasLoader::Instance()->MoveScene(kMatchScene);
}

void PauseManager::LeaveForMenu(MenuBranch branch) {
    // Callers must have passed BeginLeaving, as nothing here stops a second scene change.
    const Ref<RuntimeData> runtime = RuntimeData::Instance();
    runtime->SetLatestBranchSelect(branch);
    CharacterSelection::Instance()->CheckingCharacterUnlock(branch, runtime->LastestCampaignType(), DinoSide::Neutral,
                                                            branch == MenuBranch::Versus);
    CanvasLoader::Instance()->MoveScene(kMenuScene);
}

void PauseManager::BackToSelection(MenuBranch branch) {
    if (!BeginLeaving()) return;
    RuntimeData::Instance()->isFromStage = true;
    LeaveForMenu(branch);
}

void PauseManager::BackToMenu() {
    // This only reads the flag. Raising it here would make BackToSelection, which calls
    // BeginLeaving itself, refuse to go on.
    if (_isLeaving) return;
    const Ref<RuntimeData> runtime = RuntimeData::Instance();
    runtime->isToMenu = true;
    runtime->SetLastestVersusPanelType(VersusPanelType::SelectPanel);
    runtime->SetIsPlayingTutorial(false);
    BackToSelection(MenuBranch::Main);
}

void PauseManager::BackToCharacterSelection() {
    const Ref<RuntimeData> runtime = RuntimeData::Instance();
    if (_isLeaving || !runtime || !runtime->CurrentStageData()) return;
    runtime->isToMenu = false;
    switch (runtime->CurrentStageData()->gameMode) {
        case GameMode::Campaign: return BackToCampaignCharacterSelection();
        case GameMode::Versus: return BackToVersusCharacterSelection();
        case GameMode::Mission: return BackToMissionCharacterSelection();
    }
}

void PauseManager::BackToCampaignCharacterSelection() { BackToSelection(MenuBranch::Campaign); }

void PauseManager::BackToCampaignCharacterSelection(CampaignType type) {
    if (_isLeaving) return;
    // Stored first, since LeaveForMenu reads the campaign type back for its unlock check.
    RuntimeData::Instance()->SetLastestCampaignType(type);
    BackToSelection(MenuBranch::Campaign);
}

void PauseManager::BackToVersusCharacterSelection() { BackToSelection(MenuBranch::Versus); }

void PauseManager::BackToMissionCharacterSelection() { BackToSelection(MenuBranch::Mission); }

void PauseManager::BackToCampaignStageSelection() {
    // Differs from the campaign character selection in leaving isFromStage untouched.
    if (BeginLeaving()) LeaveForMenu(MenuBranch::Campaign);
}

void PauseManager::SetUseNewCharacterUnlocked() {
    const Ref<GameManager> match = GameManager::Instance();
    if (!match || !CharacterSelection::Instance()) return;

    if (RuntimeData::Instance()->CurrentStageData()->gameMode == GameMode::Mission) {
        const MissionStageInfo& missions = *match->tempCurrentMissionStageInfo;
        // With an unlockedCostumeIndex of 3, costume 2 is equipped; 0 gives -1, which Equip
        // ignores.
        const Mission& played = *missions.MissionOf(missions.CurrentActiveMissionType());
        // The mission has moved on to the costume after the one just won.
        Equip(played.unlockedCharacter, played.unlockedCostumeIndex - 1);
    } else if (canEquipNewCostume && match->tempCurrentStageInfo->UseUnlockCharacter()) {
        const auto& reward = match->tempCurrentStageInfo->unlockCharacter;
        Equip(reward.character, reward.costumeIndex);
    }
}

void PauseManager::Check(Problems& problems) const {
    if (isMenuScene) return;
    // SetIsGamePaused picks covers by position, so both their number and their order matter.
    problems.Require(coverPanelUltimate.size() == 3, "coverPanelUltimate needs one cover for each of the three views");
    problems.Require(pausePanel && pausePanel->Get<Animator>(), "pausePanel needs an Animator");
}

}  // namespace tt
