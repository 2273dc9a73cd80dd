#pragma once

#include <vector>

#include "engine/core.h"

namespace tt {

class Button;

/// The instruction pages over the paused first match. Its object starts inactive.
class TutorialPanel : public Component {
public:
    Ref<Object> lastStep;  ///< Shown once more after the objective intro.
    bool isSkipped = false;

    /// Closes after the last page.
    void NextTutorial();
    /// Stays on the first page.
    void PreviousTutorial();
    void SkipTutorial();
    void CloseTutorial();
    void Pause();

    void Check(Problems& problems) const override;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

private:
    void TurnTo(int page);

    std::vector<Ref<Object>> steps;
    Ref<Button> btnClick;
    float nextStepDelay = 0.5f;  ///< Real seconds after a page turn in which a tap does not count.

    int stepCounter = 0;
    float currentDelay = 0;

    TT_DESCRIBE(TutorialPanel, Component, steps, lastStep, btnClick, nextStepDelay, PreviousTutorial, SkipTutorial)
};

}  // namespace tt
