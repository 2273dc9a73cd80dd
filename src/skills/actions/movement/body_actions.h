#pragma once

#include "engine/physics/body.h"
#include "skills/actions/action.h"

namespace tt {

class CharacterMainController;
class CharacterMovement;

/// Moves an object to a random spot: sideways from an anchor, and up or down from where it is.
class Action_MoveToNearby : public Action {
public:
    void Execute() override;

protected:
    void OnCreate() override;

private:
    Ref<Object> _objectToMove;  ///< Default: this object.
    Ref<Object> _lockObj;       ///< The anchor. Default: the fighter.
    Vec2 _moveLimitMin;
    Vec2 _moveLimitMax;
    float _moveDuration = 0;  ///< Seconds.
    bool _isMoveScaledWithTimeScale = true;

    TT_DESCRIBE(Action_MoveToNearby, Action, _objectToMove, _lockObj, _moveLimitMin, _moveLimitMax, _moveDuration,
                _isMoveScaledWithTimeScale)
};

/// Turns the fighter towards a point at once.
class Action_ForceFaceDirection : public Action {
public:
    void Execute() override;

protected:
    void OnCreate() override;

private:
    Ref<CharacterMovement> _characterMovement;
    Ref<Object> _directionTarget;  ///< Default: this object.

    TT_DESCRIBE(Action_ForceFaceDirection, Action, _characterMovement, _directionTarget)
};

class Action_ScaleVelocitySelf : public Action {
public:
    void Execute() override;

protected:
    void OnCreate() override;

private:
    Vec2 _velocityScale{1, 1};
    Ref<CharacterMainController> _mainController;

    TT_DESCRIBE(Action_ScaleVelocitySelf, Action, _velocityScale, _mainController)
};

class Action_RigidBody : public Action {
public:
    void Execute() override { rb->SetType(type); }

protected:
    void OnCreate() override;

private:
    Ref<Body> rb;
    BodyType type = BodyType::Dynamic;

    TT_DESCRIBE(Action_RigidBody, Action, rb, type)
};

}  // namespace tt
