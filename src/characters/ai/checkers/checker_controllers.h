#pragma once

#include "engine/core.h"

#include <vector>

namespace tt {

class CharacterMainController;
class HitBox;
class ProblemChecker;

/// Hands the fighter to all of its obstacle checkers.
class AICheckerController : public Component {
public:
    const std::vector<Ref<ProblemChecker>>& ProblemCheckers() const { return _problemCheckers; }

protected:
    void OnCreate() override;

private:
    Ref<CharacterMainController> _mainController;
    std::vector<Ref<ProblemChecker>> _problemCheckers;

    TT_DESCRIBE(AICheckerController, Component, _mainController)
};

/// The areas that a fighter's obstacle checkers may share.
class AICheckerRange : public Component {
public:
    Ref<HitBox> StuckOnHead() const { return _stuckOnHead; }
    Ref<HitBox> HoleToJump() const { return _holeToJump; }
    Ref<HitBox> PickNearItem() const { return _pickNearItem; }
    Ref<HitBox> DestroyableObstacle() const { return _destroyableObstacle; }
    Ref<HitBox> FindPickUpItem() const { return _findPickUpItem; }
    Ref<HitBox> CheckObstacleToItem() const { return _checkObstacleToItem; }

private:
    Ref<HitBox> _stuckOnHead;
    Ref<HitBox> _holeToJump;
    Ref<HitBox> _pickNearItem;
    Ref<HitBox> _destroyableObstacle;
    Ref<HitBox> _findPickUpItem;
    Ref<HitBox> _checkObstacleToItem;

    TT_DESCRIBE(AICheckerRange, Component, _stuckOnHead, _holeToJump, _pickNearItem, _destroyableObstacle,
                _findPickUpItem, _checkObstacleToItem)
};

/// Finds those areas for a group of checkers.
class ProblemCheckerController : public Component {
public:
    Ref<AICheckerRange> CheckerRange() const { return _aiCheckerange; }

protected:
    void OnEnable() override;

private:
    Ref<Object> _parent;
    Ref<AICheckerRange> _aiCheckerange;

    TT_DESCRIBE(ProblemCheckerController, Component, _parent)
};

/// Marks the object that holds the checkers' areas.
class ProblemCheckerRange : public Component {
    TT_DESCRIBE(ProblemCheckerRange, Component)
};

/// Marks the object that holds the areas in which targets are seen.
class AITargetDetector : public Component {
    TT_DESCRIBE(AITargetDetector, Component)
};

}  // namespace tt
