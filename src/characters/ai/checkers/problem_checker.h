#pragma once

#include "engine/core.h"

#include <vector>

namespace tt {

class CharacterMainController;

BOOST_DEFINE_ENUM_CLASS(ProblemSolution, moveLeft, moveRight, jump, jumpForward, stop, switchTarget, gotToPos)

/// What to do about an obstacle, and what to leave aside meanwhile.
struct Solution {
    ProblemSolution solutionType = ProblemSolution::moveLeft;
    float duration = 0;  ///< Seconds.
    std::vector<Ref<Object>> targetSolution;
    bool ignoreAttack = false;
    bool ignoreDefend = false;
    bool ignoreSkill = false;
    bool ignoreChase = false;

    TT_RECORD(Solution, solutionType, duration, targetSolution, ignoreAttack, ignoreDefend, ignoreSkill, ignoreChase)
};

/// Notices one kind of obstacle and proposes a way round it. CharacterAI finds its own way and asks none of these.
class ProblemChecker : public Component {
public:
    Ref<CharacterMainController> mainController;
    bool isActive = true;
    Solution solution;
    LayerMask problemLayer;

    /// Meant to be asked once a physics step: the kinds that keep time count in steps.
    virtual bool CheckProblem() = 0;
    virtual const Solution& GetSolution() { return solution; }

protected:
    float Facing() const;
    const Solution& Propose(ProblemSolution type);

    TT_DESCRIBE(ProblemChecker, Component, isActive, solution, problemLayer)
};

}  // namespace tt
