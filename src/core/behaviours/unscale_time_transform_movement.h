#pragma once

#include "engine/core.h"

namespace tt {

/// Carries its object in one direction in real time, so it moves on while the game is slowed or paused.
class UnscaleTimeTransformMovement : public Component {
public:
    bool IsMoving() const { return _isMoving; }
    void SetIsMoving(bool isMoving) { _isMoving = isMoving; }

protected:
    void OnFrame() override;

private:
    Vec2 _moveDirection{0, -1};  ///< Its length is the most that one frame moves.
    float _moveSpeed = 20;
    bool _isMoving = false;

    TT_DESCRIBE(UnscaleTimeTransformMovement, Component, _moveDirection, _moveSpeed, _isMoving, SetIsMoving)
};

}  // namespace tt
