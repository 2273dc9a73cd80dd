/*
 * Runs a match from the registration of its fighters to the saved result. OnStart copies the stage
 * or the mission set out of RuntimeData, and two delayed calls announce the layout and wire the
 * panel buttons. GameOver sets the flags and starts GameOverSequence, which waits, poses the
 * winner and then goes to Win, to Lose or to the revive offer. When an offer is made, the sequence
 * stops without a panel or a save, and Revive or CancelRevive carries on from there.
 */
#include "match/game_manager.h"

#include "characters/ai/character_ai.h"
#include "characters/fighters/animation_take_event.h"
#include "characters/fighters/character_main_controller.h"
#include "characters/fighters/character_movement.h"
#include "characters/units/unit_base.h"
#include "data/definitions/character_data.h"
#include "data/definitions/stage_data.h"
#include "data/definitions/stage_info.h"
#include "data/missions/mission_stage_info.h"
#include "data/saves/save_handler.h"
#include "data/state/character_selection.h"
#include "data/state/runtime_data.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "match/game_over_manager.h"
#include "match/hud/health/hud_hp_bar.h"
#include "match/hud/hud_arena.h"
#include "match/input/player_controller.h"
#include "match/input/player_controllers.h"
#include "match/match_state.h"
#include "match/panels/ui_lose.h"
#include "match/panels/ui_pop_up_reward.h"
#include "match/panels/ui_versus.h"
#include "match/panels/ui_win.h"
#include "match/pause_manager.h"
#include "match/revive_system.h"
#include "menus/rewards/reward_icons.h"
#include "services/audio/bgm_manager.h"

namespace tt {
namespace {

// Seconds of game time. The layout is announced between the registrations of the two players.
constexpr float kLayoutDelay = 0.2f;
constexpr float kPanelWiringDelay = 1;
constexpr float kWinPoseDelay = 0.1f;
constexpr float kOutcomeDelay = 2;
constexpr float kPanelHoldAfterRevive = 2;

constexpr float kMusicUnderJingle = 0.1f;

/// Whether matches started from that branch come from the mission set, and not from a stage entry.
bool PlaysMissionSet(MenuBranch branch) { return branch != MenuBranch::Campaign && branch != MenuBranch::Versus; }

// Lowers the music and plays the jingle over it from the given source; without a BGMManager
// neither happens.
void PlayJingle(AudioSource& source, bool isWin) {
    const Ref<BGMManager> music = BGMManager::Instance();
    if (!music) return;
    music->source->volume = kMusicUnderJingle;
    source.PlayOneShot(isWin ? music->GetWinArenaClip() : music->GetLoseArenaClip());
}

}  // namespace

TT_REGISTER(GameManager)

void GameManager::OnSingletonCreate() {
    Time::SetScale(1);
    gameOver->SetActive(false);
    ShowControls(false);
}

// Fills one pair of stage fields, chosen by menu branch: the mission set, or the stage entry for
// Campaign and Versus. The temp copies are what RestartStage puts back.
void GameManager::OnStart() {
    Time::SetScale(1);
    runtimeData = RuntimeData::Instance();
    if (PlaysMissionSet(runtimeData->LatestBranchSelect())) {
        currentMissionStageInfo = tempCurrentMissionStageInfo = runtimeData->currentMissionStageInfo;
    } else {
        currentStageInfo = tempCurrentStageInfo = runtimeData->currentStageInfo;
    }
    // Read before an ending can mark the stage as done, so that WinCampaignStage can tell a first
    // win from a repeated one.
    if (runtimeData->currentStageInfo) stageHasDone = runtimeData->currentStageInfo->status->hasDone;

    const StageData& stage = *runtimeData->CurrentStageData();
    // A tutorial that was lost is still marked as being played.
    if (stage.gameMode != GameMode::Campaign) runtimeData->SetIsPlayingTutorial(false);
    if (objSnow) objSnow->SetActive(stage.backgroundArena == BGArena::Mountain);

    // The screen type is read when the delay has run out, not when the call is scheduled.
    CallAfter(kLayoutDelay, [this] { runtimeData->OnScreenTypeChanged.Raise(runtimeData->GetScreenType()); });
    CallAfter(kPanelWiringDelay, [this] { WirePanels(); });
}

void GameManager::OnFrame() {
    // The flag is set once and not cleared, so if isGameReady drops and returns later, the
    // controls are left as they are.
    if (flagGameReadyFirst || !isGameReady) return;
    ShowControls(true);
    flagGameReadyFirst = true;
}

// Hiding works in every mode, but a request to show does nothing in versus. The controls are
// optional.
void GameManager::ShowControls(bool shown) {
    // In versus it is the screen layout that shows the controls.
    if (uiController && !(shown && Match::IsVersus())) uiController->SetActive(shown);
}

void GameManager::WirePanels() {
    if (runtimeData->LatestBranchSelect() == MenuBranch::Campaign) {
        runtimeData->latestRampageStageIndex = currentStageInfo->stageIndex;
    }
    // The handlers hold the pause manager through their own Ref, so a button press does not go
    // through this object.
    const Ref<PauseManager> ways = pauseManager;
    const auto next = [ways] { ways->NextStage(); };
    const auto restart = [ways] { ways->RestartGame(); };
    const auto characterSelection = [ways] { ways->BackToCharacterSelection(); };
    const auto home = [ways] { ways->BackToMenu(); };

    // Each panel is cleared before it is wired, so a press cannot run handlers left from an
    // earlier wiring. Only the win panel also gets the way to the next stage.
    gameOverManager->UIWin()->RemoveAllListener();
    gameOverManager->UIWin()->AddListener(next, restart, characterSelection, home);
    gameOverManager->UILose()->RemoveAllListener();
    gameOverManager->UILose()->AddListener(restart, characterSelection, home);
    gameOverManager->UIVersus()->RemoveAllListener();
    gameOverManager->UIVersus()->AddListener(restart, characterSelection, home);
}

void GameManager::SetFirstPlayer(Ref<Object> fighter) {
    firstPlayer = fighter;
    RegisterPlayer(fighter, 0);
}

void GameManager::SetSecondPlayer(Ref<Object> fighter) {
    secondPlayer = fighter;
    // Called ahead of RegisterPlayer, so the direction has been given by the time
    // OnSecondPlayerRegistered is raised.
    fighter->Get<CharacterMovement>()->SpawnFaceDirection(-1);
    RegisterPlayer(fighter, 1);
}

// The order matters to listeners: the index and the controller are assigned before the event is
// raised, but the slot's CurrentPlayer only after it. A listener must therefore take the fighter
// from the event and not from the slot.
void GameManager::RegisterPlayer(Ref<Object> fighter, int index) {
    const Ref<CharacterMainController> hub = fighter->Get<CharacterMainController>();
    hub->playerIndex = index;
    playerControllers->GetPlayerController(index)->AssignPlayer(hub);
    (index == 0 ? runtimeData->OnFirstPlayerRegistered : runtimeData->OnSecondPlayerRegistered).Raise(fighter);

    VersusContainer& slot = *runtimeData->players.at(index);
    slot.CurrentPlayer = fighter;
    // The AI is on only in multiplayer versus, for a slot that no person plays: with isPlayer
    // false in slot 1, the second fighter's AI takes over. In other modes it is switched off for
    // both.
    if (const Ref<CharacterAI> ai = fighter->Get<CharacterAI>()) {
        ai->SetEnabled(runtimeData->isMultiplayerVersus && !slot.isPlayer);
    }
}

void GameManager::GameOver(bool isWin) {
    if (isGameOver) return;
    // Set before the sequence starts, so a second call during its waits is ignored and the first
    // result stands, even if the other fighter falls a moment later.
    isGameOver = true;
    isGameLost = !isWin;
    ShowControls(false);
    // The revive system hears of a loss at once, while Confirmation is asked only after the
    // sequence has waited.
    if (!isWin) ReviveSystem::Instance()->ConfirmationOnly();
    Start(GameOverSequence(isWin));
}

// The waits add up: with 1.5 s of additional time, the pose comes at 1.6 s and the panel at 3.6 s.
Routine GameManager::GameOverSequence(bool isWin) {
    co_await Seconds(additionTimeForBuildingDestroy);
    co_await Seconds(kWinPoseDelay);
    if (isWin) {
        StrikeWinPose(firstPlayer);
        if (shouldPlayWinAnim) isGameReady = false;
        FinishTutorial();
    } else if (runtimeData->isMultiplayerVersus) {
        // In multiplayer versus the first player's loss is the second's win, so there is still a
        // winner to pose. A loss in other modes has no pose.
        StrikeWinPose(secondPlayer);
    }

    co_await Seconds(kOutcomeDelay);
    // Cleared so that another ending, after a revive, does not wait this extra time again.
    additionTimeForBuildingDestroy = 0;
    gameOver->SetActive(true);
    if (isWin) {
        Win();
    } else if (!runtimeData->isMultiplayerVersus && ReviveSystem::Instance()->Confirmation()) {
        // Stops before Lose and GameOverSave, which CancelRevive runs if the offer is not taken.
        // The layer opened above stays on until Revive closes it.
        co_return;
    } else {
        Lose();
    }
    GameOverSave();
}

// The Animator is looked up on the child that carries AnimationTakeEvent. A null fighter or one
// without that child is skipped.
void GameManager::StrikeWinPose(Ref<Object> fighter) const {
    const Ref<AnimationTakeEvent> model = fighter ? fighter->GetInChildren<AnimationTakeEvent>() : nullptr;
    if (model) model->Get<Animator>()->SetBool("IsWin", shouldPlayWinAnim);
}

// Called only on a win, so a lost tutorial keeps its mark. It saves at once, while the panels and
// GameOverSave are still two seconds away.
void GameManager::FinishTutorial() {
    if (!runtimeData->IsPlayingTutorial()) return;
    runtimeData->SetIsPlayingTutorial(false);
    runtimeData->SetIsTutorialDone(true);
    SaveHandler::Instance()->Save();
}

void GameManager::Win() {
    PlayJingle(*Get<AudioSource>(), true);
    switch (runtimeData->CurrentStageData()->gameMode) {
        case GameMode::Campaign: return WinCampaignStage();
        case GameMode::Mission: return WinMission();
        case GameMode::Versus:
            // Only multiplayer versus keeps a tally. Any other versus match ends in the ordinary
            // win panel.
            if (runtimeData->isMultiplayerVersus) return SettleVersus(0);
            return gameOverManager->OpenWinPanel(currentStageInfo, runtimeData);
    }
}

void GameManager::WinCampaignStage() {
    // The pop-ups tell what is new, so they look before anything is unlocked.
    gameOverManager->PopUpSpecialReward(currentStageInfo);
    if (!stageHasDone && currentStageInfo->UseUnlockCharacter()) runtimeData->UnlockedNewCharacter();
    runtimeData->UnlockedNextStage();
    runtimeData->IndividualCampaignCheck();
    // The member still names the stage just won, even though the unlocks may have moved the
    // run-time state on.
    gameOverManager->OpenWinPanel(currentStageInfo, runtimeData);
}

void GameManager::WinMission() {
    // Opening the panel pays the DNA, which may move the mission on to its next costume.
    const int costume = runtimeData->GetCurrentMission()->unlockedCostumeIndex;
    if (const Ref<RewardProgressAnimationIcon> bar = gameOverManager->UIWin()->WinRewardProgressAnimationIcon()) {
        // Must be set before the panel opens. The index is captured by value, so if it was 1 and
        // the payment moves it to 2, the pop-up still shows costume 1.
        bar->OnGetDailyReward = [match = Ref<GameManager>(this), costume] { match->ShowDailyReward(costume); };
    }
    gameOverManager->OpenWinPanel(currentMissionStageInfo, runtimeData);
}

void GameManager::ShowDailyReward(int costume) {
    gameOverManager->PopUpRewardUI()->ShowDailyReward(runtimeData->GetCurrentMission()->unlockedCharacter, costume);
}

// The winner is 0 or 1, so 1 - winner is the other slot. Both tallies are written before the panel
// opens, so it can show the new totals.
void GameManager::SettleVersus(int winner) {
    VersusContainer& won = *runtimeData->players.at(winner);
    VersusContainer& lost = *runtimeData->players.at(1 - winner);
    ++won.winCount;
    won.isTheWinner = true;
    ++lost.loseCount;
    lost.isTheWinner = false;
    gameOverManager->OpenVersusPanel();
}

void GameManager::Lose() {
    PlayJingle(*Get<AudioSource>(), false);
    const GameMode mode = runtimeData->CurrentStageData()->gameMode;
    if (mode == GameMode::Mission) {
        gameOverManager->OpenLosePanel(currentMissionStageInfo, runtimeData);
    } else if (mode == GameMode::Versus && runtimeData->isMultiplayerVersus) {
        // Lose is told from the first player's side, so slot 1 is the winner.
        SettleVersus(1);
    } else {
        gameOverManager->OpenLosePanel(currentStageInfo, runtimeData);
    }
}

// Comes after Win or Lose, so the save takes in the unlocks and tallies they have made.
void GameManager::GameOverSave() {
    const StageData& stage = *runtimeData->CurrentStageData();
    if (stage.gameMode == GameMode::Campaign) CharacterSelection::Instance()->SetArenaSelected(stage.backgroundArena);
    SaveHandler::Instance()->Save();
}

// Finishes what GameOverSequence left open for the offer. The revive flag is cleared last, so Lose
// and the save still see it as it stood during the offer.
void GameManager::CancelRevive() {
    Lose();
    GameOverSave();
    ReviveSystem::Instance()->isRevivingTime = false;
}

void GameManager::Revive() {
    ShowControls(true);
    // Without this GameOver would ignore the next ending, as it returns early while the flag is
    // set.
    isGameOver = false;
    isGameLost = false;
    gameOver->SetActive(false);
    Start(HoldPlayerPanels());
}

// Shows the panels anew in each frame for two seconds, at full health, so a hide that was
// scheduled earlier does not last. Every panel in playerHpBar gets the first player, and the loop
// ends early if that fighter is gone.
Routine GameManager::HoldPlayerPanels() {
    for (float held = 0; held < kPanelHoldAfterRevive && firstPlayer; held += Time::Delta()) {
        const Ref<UnitBase> hero = firstPlayer->Get<UnitBase>();
        for (const Ref<HUD_HpBar>& panel : HUD_Arena::Instance()->playerHpBar) {
            panel->Owner()->SetActive(true);
            panel->Show(1, hero->unitData->visual.avatar, hero);
        }
        co_await EndOfFrame();
    }
}

// After a win the run-time state may already describe the next stage, so the one kept in OnStart
// is put back: if stage 3 led on to 4, this returns to 3.
void GameManager::RestartStage() {
    if (PlaysMissionSet(runtimeData->LatestBranchSelect())) {
        runtimeData->currentMissionStageInfo = tempCurrentMissionStageInfo;
    } else {
        runtimeData->SetStage(tempCurrentStageInfo);
    }
    // Setting the stage has put its own level into force; a duel is fought again at the one the player chose.
    const Ref<StageData> stage = runtimeData->CurrentStageData();
    if (stage && stage->gameMode == GameMode::Versus) runtimeData->SetVersusDifficulty(runtimeData->VersusDifficulty());
}

// The controls and the snow are not required, since the code tests both before use.
void GameManager::Check(Problems& problems) const {
    problems.Require(gameOverManager && pauseManager && playerControllers && gameOver,
                     "needs its gameOverManager, pauseManager, playerControllers and gameOver");
    problems.Require(static_cast<bool>(Get<AudioSource>()), "needs an AudioSource beside it for the jingles");
}

}  // namespace tt
