/*
 * Four actions on a body: a glide to a random spot, a turn, a change of velocity and a change of
 * body type. OnCreate fills in references through Defaults, and Execute relies on them, so
 * OnCreate has to run first.
 */
#include "skills/actions/movement/body_actions.h"

#include "characters/fighters/character_main_controller.h"
#include "characters/fighters/character_movement.h"
#include "skills/defaults.h"
#include "skills/timing.h"

namespace tt {

TT_REGISTER(Action_MoveToNearby)
TT_REGISTER(Action_ForceFaceDirection)
TT_REGISTER(Action_ScaleVelocitySelf)
TT_REGISTER(Action_RigidBody)

void Action_MoveToNearby::Execute() {
    const Vec3 from = _objectToMove->Position();
    Vec3 to = from;
    // Limits of -2 and 2 around an anchor at x 10 give an x from 8 to 12. The anchor's height
    // plays no part.
    to.x = _lockObj->Position().x + Random::Range(_moveLimitMin.x, _moveLimitMax.x);
    to.y += Random::Range(_moveLimitMin.y, _moveLimitMax.y);
    Start(Glide(_objectToMove, from, to, _moveDuration, !_isMoveScaledWithTimeScale));
}

void Action_MoveToNearby::OnCreate() {
    Defaults::Itself(*this, _objectToMove);
    Defaults::Unit(*this, _lockObj);
}

void Action_ForceFaceDirection::Execute() {
    // Only the x of the unit vector is passed on: a target 3 to the right and 4 up gives 0.6, one
    // straight above gives 0.
    _characterMovement->QuickSnapFaceDirection(
        Normalized(_directionTarget->Position() - _characterMovement->Position()).x);
}

void Action_ForceFaceDirection::OnCreate() {
    Defaults::Near(*this, _characterMovement);
    Defaults::Itself(*this, _directionTarget);
}

void Action_ScaleVelocitySelf::Execute() { _mainController->move->ScaleVelocity(_velocityScale.x, _velocityScale.y); }

void Action_ScaleVelocitySelf::OnCreate() { Defaults::Near(*this, _mainController); }

void Action_RigidBody::OnCreate() { Defaults::Near(*this, rb); }

}  // namespace tt
