#pragma once

#include "characters/ai/checkers/problem_checker.h"

namespace tt {

class HitBox;

/// No ground in the box ahead: step down if there is any below, or else stop.
class ProblemChecker_HoleJump : public ProblemChecker {
public:
    bool CheckProblem() override;
    const Solution& GetSolution() override;

private:
    Ref<HitBox> problemChecker;

    TT_DESCRIBE(ProblemChecker_HoleJump, ProblemChecker, problemChecker)
};

/// Works out the layers of the fighter's foes, which are never a problem in themselves.
class ProblemChecker_InDistance : public ProblemChecker {
public:
    bool CheckProblem() override { return false; }

protected:
    void OnStart() override;

    TT_DESCRIBE(ProblemChecker_InDistance, ProblemChecker)
};

class ProblemChecker_RandomChanceJump : public ProblemChecker {
public:
    bool CheckProblem() override;

protected:
    void OnStart() override { currentTimeToCheck = timeToCheck; }

private:
    float jumpChance = 0.1f;
    float timeToCheck = 1;  ///< Seconds between rolls.
    float currentTimeToCheck = 0;

    TT_DESCRIBE(ProblemChecker_RandomChanceJump, ProblemChecker, jumpChance, timeToCheck)
};

/// The fighter has stood still for too long.
class ProblemChecker_Stuck : public ProblemChecker {
public:
    bool CheckProblem() override;

private:
    void FreeFighter();

    float stuckTresholdDuration = 3;
    bool resetStats = false;  ///< Also clears the flags that might be holding it.
    float currentStuckTreshold = 0;

    TT_DESCRIBE(ProblemChecker_Stuck, ProblemChecker, stuckTresholdDuration, resetStats)
};

/// Another body is in the box: get off to the side that is free.
class ProblemChecker_StuckOnHead : public ProblemChecker {
public:
    bool CheckProblem() override;
    const Solution& GetSolution() override;

private:
    bool IsSideFree(float side) const;

    Ref<HitBox> problemChecker;
    LayerMask solutionLayer;
    float solutionCheckDistance = 3;

    TT_DESCRIBE(ProblemChecker_StuckOnHead, ProblemChecker, problemChecker, solutionLayer, solutionCheckDistance)
};

/// A wall ahead with no slope beyond it.
class ProblemChecker_WallInFront : public ProblemChecker {
public:
    bool CheckProblem() override;
    const Solution& GetSolution() override { return Propose(ProblemSolution::jumpForward); }

private:
    float wallInFrontDistance = 3;

    TT_DESCRIBE(ProblemChecker_WallInFront, ProblemChecker, wallInFrontDistance)
};

/// Anything ahead; after each find it keeps quiet for the time that a climb takes.
class ProblemChecker_WallToClimb : public ProblemChecker {
public:
    bool CheckProblem() override;

private:
    float raycastLeght = 3;
    bool isJumped = false;

    TT_DESCRIBE(ProblemChecker_WallToClimb, ProblemChecker, raycastLeght)
};

}  // namespace tt
