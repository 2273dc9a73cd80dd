/*
 * Restarts the wipe by hiding its object before showing it, so that one already visible is shown
 * afresh.
 */
#include "match/loading/canvas_transition.h"

namespace tt {

TT_REGISTER(CanvasTransition)

void CanvasTransition::ScreenTransition() {
    screenTransition->SetActive(false);
    screenTransition->SetActive(true);
}

Routine CanvasTransition::StartScreenTransition() {
    screenTransition->SetActive(false);
    co_await NextFrame();
    screenTransition->SetActive(true);
}

}  // namespace tt
