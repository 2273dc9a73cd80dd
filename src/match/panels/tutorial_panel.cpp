#include "match/panels/tutorial_panel.h"

#include "data/state/runtime_data.h"
#include "engine/ui/button.h"
#include "match/hud/objectives/hud_objectives.h"
#include "match/pause_manager.h"
#include "match/show_all.h"

namespace tt {

TT_REGISTER(TutorialPanel)

void TutorialPanel::OnCreate() {
    if (RuntimeData::Instance()->IsPlayingTutorial()) {
        Pause();
    } else {
        Owner()->SetActive(false);
    }
}

void TutorialPanel::OnStart() { btnClick->onClick.Add(this, &TutorialPanel::NextTutorial); }

void TutorialPanel::OnFrame() {
    currentDelay = std::max(0.0f, currentDelay - Time::UnscaledDelta());
    btnClick->interactable = currentDelay == 0;
}

void TutorialPanel::NextTutorial() {
    currentDelay = nextStepDelay;
    if (stepCounter + 1 < std::ssize(steps)) {
        TurnTo(stepCounter + 1);
    } else {
        CloseTutorial();
    }
}

void TutorialPanel::PreviousTutorial() {
    currentDelay = nextStepDelay;
    TurnTo(std::max(0, stepCounter - 1));
}

void TutorialPanel::TurnTo(int page) {
    stepCounter = page;
    for (int index = 0; index < std::ssize(steps); ++index) steps[index]->SetActive(index == page);
}

void TutorialPanel::SkipTutorial() {
    isSkipped = true;
    CloseTutorial();
}

void TutorialPanel::CloseTutorial() {
    ShowAll(steps, false);
    lastStep->SetActive(false);
    Owner()->SetActive(false);
    PauseManager::Instance()->SetIsGamePausedNotPausePanel(false);
    HUD_Objectives::Instance()->isDoingTutorial = false;
}

void TutorialPanel::Pause() { PauseManager::Instance()->SetIsGamePausedNotPausePanel(true); }

void TutorialPanel::Check(Problems& problems) const {
    problems.Require(!Owner()->IsActiveSelf(), "must start inactive, or it pauses the match before that has begun");
    problems.Require(!steps.empty() && lastStep && btnClick, "needs its steps, lastStep and btnClick");
}

}  // namespace tt
