#pragma once

#include <vector>

#include "core/singleton.h"
#include "engine/core.h"

namespace tt {

enum class MenuBranch;
enum class CampaignType;

/// Stops and restarts the game, and offers the ways out of a match. Once one of those has begun, the rest are ignored.
class PauseManager : public SceneSingleton<PauseManager> {
public:
    bool isPaused = false;  ///< The pause panel is open.

    /// True under the pause panel, a tutorial page or an ultimate's freeze.
    bool IsGamePaused() const { return _isPaused; }
    void SetIsGamePaused(bool paused);
    /// The same pause without the ultimate's covers.
    bool IsGamePausedNotPausePanel() const { return _isPaused; }
    void SetIsGamePausedNotPausePanel(bool paused);

    void Pause();
    /// Pauses if the match is under way and nothing else holds it, as the back key does; also while a section's
    /// caption shows.
    void PauseIfPlaying();
    /// Lets the panel slide away first.
    void Resume();
    void InstantResume();

    void NextStage();
    void RestartGame();
    void BackToMenu();
    /// The one that belongs to this match's mode.
    void BackToCharacterSelection();
    void BackToCampaignCharacterSelection();
    void BackToCampaignCharacterSelection(CampaignType type);
    void BackToVersusCharacterSelection();
    void BackToMissionCharacterSelection();
    void BackToCampaignStageSelection();

    /// Equips the character or costume that this match has unlocked.
    void SetUseNewCharacterUnlocked();

    void Check(Problems& problems) const override;

protected:
    void OnStart() override;
    void OnFrame() override;
    void OnSuspend(bool suspended) override;

private:
    /// Not over, with no revive on offer and no way out taken.
    bool IsMatchUnderWay() const;
    /// The same, and past the section's caption.
    bool IsMatchRunning() const;
    Routine ClosePanel();
    /// False when a way out has begun already.
    bool BeginLeaving();
    void BackToSelection(MenuBranch branch);
    void LeaveForMenu(MenuBranch branch);
    Routine EnterStageOnceLoaded();

    std::vector<Ref<Object>> coverPanelUltimate;  ///< For the whole screen, then for each half of a split one.
    Ref<Object> pausePanel;
    bool isMenuScene = false;

    bool canEquipNewCostume = true;
    bool _isPaused = false;
    bool _isLeaving = false;
    RoutineHandle _closing;

    TT_DESCRIBE(PauseManager, Component, coverPanelUltimate, pausePanel, isMenuScene, PauseIfPlaying, Resume,
                InstantResume, NextStage, RestartGame, BackToMenu, BackToCharacterSelection,
                BackToCampaignStageSelection, BackToVersusCharacterSelection, SetUseNewCharacterUnlocked)
};

}  // namespace tt
