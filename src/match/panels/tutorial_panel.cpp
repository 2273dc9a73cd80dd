/*
 * Runs the tutorial pages over a paused match. Creation either pauses the match or, outside the
 * tutorial, switches the object off. Taps and keys both lead to NextTutorial and share
 * currentDelay, so neither can rush through the pages. The last page and a skip both end in
 * CloseTutorial, which hides the pages and lifts the pause.
 */
#include "match/panels/tutorial_panel.h"

#include "data/state/runtime_data.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "match/hud/objectives/hud_objectives.h"
#include "match/loading/canvas_loader.h"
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
    // Unscaled time lets the delay run out whatever the time scale is during the pause. The clamp
    // ends on exactly 0, which the equality tests below rely on.
    currentDelay = std::max(0.0f, currentDelay - Time::UnscaledDelta());
    btnClick->interactable = currentDelay == 0;
    // The pages say "TAP TO CONTINUE"; at a keyboard the usual keys turn them too, at the same pace.
    constexpr Key kTurningKeys[] = {Key::Enter, Key::Space, Key::Right, Key::Left, Key::Up, Key::Down};
    const bool isKeyTurn = std::ranges::any_of(kTurningKeys, [](Key key) { return Input::Pressed(key); });
    // interactable holds back only the button, so the keys need their own test of the delay.
    if (isKeyTurn && currentDelay == 0) NextTutorial();
}

void TutorialPanel::NextTutorial() {
    currentDelay = nextStepDelay;
    // With 3 steps, counters 0 and 1 turn to pages 1 and 2, and at 2 the tutorial closes.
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
    // lastStep is a reference of its own that other code can show, so it is hidden apart from the
    // steps.
    lastStep->SetActive(false);
    Owner()->SetActive(false);
    PauseManager::Instance()->SetIsGamePausedNotPausePanel(false);
    HUD_Objectives::Instance()->isDoingTutorial = false;
}

void TutorialPanel::Pause() {
    PauseManager::Instance()->SetIsGamePausedNotPausePanel(true);
    // Its page is read at once, not through the curtain that is still lifting from the load.
    if (const Ref<CanvasLoader> curtain = CanvasLoader::Instance()) curtain->LiftNow();
}

void TutorialPanel::Check(Problems& problems) const {
    problems.Require(!Owner()->IsActiveSelf(), "must start inactive, or it pauses the match before that has begun");
    problems.Require(!steps.empty() && lastStep && btnClick, "needs its steps, lastStep and btnClick");
}

}  // namespace tt
