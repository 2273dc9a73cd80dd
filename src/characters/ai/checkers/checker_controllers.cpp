/*
 * Gives the fighter to the checkers below it once, at creation, and looks up the shared areas each
 * time a controller is enabled.
 */
#include "characters/ai/checkers/checker_controllers.h"

#include "characters/ai/checkers/problem_checker.h"
#include "characters/fighters/character_main_controller.h"
#include "core/targeting/hit_box.h"

namespace tt {

TT_REGISTER(AICheckerController)
TT_REGISTER(AICheckerRange)
TT_REGISTER(ProblemCheckerController)
TT_REGISTER(ProblemCheckerRange)
TT_REGISTER(AITargetDetector)

void AICheckerController::OnCreate() {
    if (!_mainController) {
        const Ref<Object> parent = Owner()->Parent();
        Log::Debug("{} HAVE NO MAIN CONTROLLER", (parent ? parent : Owner())->Name());
        // Without a fighter the object switches itself off and hands nothing out.
        Owner()->SetActive(false);
        return;
    }
    _problemCheckers = _mainController->Owner()->GetAllInChildren<ProblemChecker>();
    // The checkers read the fighter through this pointer without testing it in most of their work.
    for (const Ref<ProblemChecker>& checker : _problemCheckers) checker->mainController = _mainController;
}

void ProblemCheckerController::OnEnable() {
    if (_parent) _aiCheckerange = _parent->Get<AICheckerRange>();
}

}  // namespace tt
