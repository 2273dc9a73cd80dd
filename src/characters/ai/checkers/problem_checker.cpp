/*
 * Reads the facing from the fighter's stats and reuses one stored solution, so a new proposal
 * changes its type but keeps its duration and flags.
 */
#include "characters/ai/checkers/problem_checker.h"

#include "characters/fighters/character_main_controller.h"
#include "characters/units/stats.h"

namespace tt {

TT_REGISTER(ProblemChecker)

float ProblemChecker::Facing() const { return mainController->stats->PlayerFacingToFloat(); }

const Solution& ProblemChecker::Propose(ProblemSolution type) {
    solution.solutionType = type;
    return solution;
}

}  // namespace tt
