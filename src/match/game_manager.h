#pragma once

#include "core/singleton.h"
#include "engine/core.h"

namespace tt {

class GameOverManager;
class MissionStageInfo;
class PauseManager;
class PlayerControllers;
class RuntimeData;
class StageInfo;

/// Conducts one match: registers the players' fighters, keeps the flags that the rest of the scene reads, and plays
/// the ending with its revive offer, unlocks, panels and saves.
class GameManager : public SceneSingleton<GameManager> {
public:
    bool isGameInTransition = false;  ///< The hero is being walked to the next section.
    bool isGameReady = false;         ///< The section's intro is over, and no win pose plays.
    bool isGameOver = false;          ///< A revive clears it again.
    bool isGameLost = false;          ///< Over and lost; a revive clears it again.
    bool shouldPlayWinAnim = true;
    float additionTimeForBuildingDestroy = 0;  ///< Seconds before the first ending begins.
    Ref<Object> uiController;                  ///< The on-screen controls outside versus.
    Ref<Object> firstPlayer;
    Ref<Object> secondPlayer;
    /// What this match began with; a win moves the run-time state on.
    Ref<StageInfo> tempCurrentStageInfo;
    Ref<MissionStageInfo> tempCurrentMissionStageInfo;

    Ref<Object> FirstPlayer() const { return firstPlayer; }
    Ref<Object> SecondPlayer() const { return secondPlayer; }
    void SetFirstPlayer(Ref<Object> fighter);
    void SetSecondPlayer(Ref<Object> fighter);

    /// Ignored while the match is already over.
    void GameOver(bool isWin);
    void Lose();
    void GameOverSave();
    /// The revive offer was declined, or ran out.
    void CancelRevive();
    /// The hero stands again, and the match goes on.
    void Revive();
    /// Makes the run-time state describe this match's stage again.
    void RestartStage();

    void Check(Problems& problems) const override;

protected:
    void OnSingletonCreate() override;
    void OnStart() override;
    void OnFrame() override;

private:
    void RegisterPlayer(Ref<Object> fighter, int index);
    void WirePanels();
    void ShowControls(bool shown);
    Routine GameOverSequence(bool isWin);
    void StrikeWinPose(Ref<Object> fighter) const;
    void FinishTutorial();
    void Win();
    void WinCampaignStage();
    void WinMission();
    void SettleVersus(int winner);
    void ShowDailyReward(int costume);
    Routine HoldPlayerPanels();

    Ref<GameOverManager> gameOverManager;
    Ref<PauseManager> pauseManager;
    Ref<PlayerControllers> playerControllers;
    Ref<Object> objSnow;
    Ref<Object> gameOver;  ///< The layer that holds the end panels.

    Ref<RuntimeData> runtimeData;
    Ref<StageInfo> currentStageInfo;
    Ref<MissionStageInfo> currentMissionStageInfo;
    bool stageHasDone = false;  ///< Before this match.
    bool flagGameReadyFirst = false;

    TT_DESCRIBE(GameManager, Component, gameOverManager, pauseManager, playerControllers, objSnow, gameOver,
                uiController, additionTimeForBuildingDestroy)
};

}  // namespace tt
