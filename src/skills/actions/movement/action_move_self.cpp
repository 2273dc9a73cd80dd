/*
 * Moves the action's own fighter in one of three ways: a plain force, a force shaped by a curve
 * over a set time, or a glide to a target found by a ray. Execute calls Move once or enables the
 * action, which then calls it from steps or frames. Move tries Lerp first, then the curve if a
 * duration is set, then the plain force.
 */
#include "skills/actions/movement/action_move_self.h"

#include "characters/fighters/character_main_controller.h"
#include "characters/units/stats.h"
#include "skills/defaults.h"
#include "skills/timing.h"

namespace tt {

TT_REGISTER(Action_MoveSelf)

void Action_MoveSelf::Execute() {
    if (_isMultiframeMove) {
        EnableAction(true);
    } else {
        Move(1);
    }
}

void Action_MoveSelf::EnableAction(bool isActionEnabled) {
    Action::EnableAction(isActionEnabled);
    // Reset on switching on as well as off, so the curve starts from its beginning at each
    // activation.
    _multiFrameMoveTimer = 0;
}

void Action_MoveSelf::OnCreate() { Defaults::Near(*this, _mainController); }

void Action_MoveSelf::OnStep() {
    if (_updateMethod == UpdateMethod::FixedUpdate) Move(Time::kStep);
}

void Action_MoveSelf::OnFrame() {
    if (_updateMethod == UpdateMethod::Update) Move(Time::Delta());
}

void Action_MoveSelf::Move(float seconds) {
    Vec2 direction = _moveDirection;
    if (_isMoveRelativeToFaceDirection) direction.x *= _mainController->stats->PlayerFacingToFloat();

    if (_moveType == MoveType::Lerp) {
        MoveByLerp(direction, seconds);
    } else if (_multiFrameMoveDuration > 0) {
        MoveByCurve(direction, seconds);
    } else {
        MoveByForce(direction, seconds);
    }
}

void Action_MoveSelf::MoveByForce(Vec2 direction, float seconds) {
    Body& body = *_mainController->rb;
    // Drops the present velocity, falling included, so repeated pushes do not build up speed.
    body.SetVelocity({});
    Push(body, direction * _moveForce * body.Mass() * seconds, _usedForcedmode2D);
}

void Action_MoveSelf::MoveByCurve(Vec2 direction, float seconds) {
    if (_multiFrameMoveTimer > _multiFrameMoveDuration) return EnableAction(false);

    const float progress = _multiFrameMoveTimer / _multiFrameMoveDuration;
    // Stretches the curve over the move's duration: 0.2 seconds into a move of 0.5, a curve of
    // length 2 is read at 0.8.
    const float share = _moveWithDurationCurve.Evaluate(progress * _moveWithDurationCurve.Duration());
    Body& body = *_mainController->rb;
    Push(body, direction * _moveForce * share * body.Mass() * seconds, _usedForcedmode2D);
    _multiFrameMoveTimer += seconds;
}

void Action_MoveSelf::MoveByLerp(Vec2 direction, float seconds) {
    // Switched off before the search, so a multi-frame action looks for a target once instead of
    // starting a glide on each tick.
    EnableAction(false);
    const RayHit target = FindLerpTarget(direction);
    if (!target) return MoveByForce(direction, seconds);

    const Vec2 from = _mainController->Position();
    // ObjectPoint glides to the object's own position, the other choice to the spot on its
    // collider nearest the fighter.
    const Vec2 to = _lerpPointType == LerpPointType::ObjectPoint ? Vec2(target.collider->AttachedObject()->Position())
                                                                 : target.collider->ClosestPoint(from);
    Start(Glide(_mainController->Owner(), Vec3(from, 0), Vec3(to, 0), _lerpDuration));
}

RayHit Action_MoveSelf::FindLerpTarget(Vec2 direction) const {
    const Vec2 from = _mainController->Position();
    std::vector<RayHit> hits = Physics::RaycastAll(from, direction, _lerpMaxDistance, targetLayer);
    // The ray starts at the fighter's own position, so its own colliders have to be left out.
    std::erase_if(hits, [&](const RayHit& hit) { return hit.collider->AttachedObject() == _mainController->Owner(); });
    if (isUsingTag) hits = FactionTagFilter(side).GetAllTargetedHits(hits, TargetTags(), targetFactionOption);
    if (hits.empty()) return {};

    const RayHit obstacle = Physics::Raycast(from, direction, _lerpMaxDistance, _obstacleLayer);
    // A nearer obstacle cancels the target: a wall at 3 blocks one at 5. At equal distances the
    // target is kept.
    return obstacle && obstacle.distance < hits.front().distance ? RayHit() : hits.front();
}

}  // namespace tt
