#pragma once

#include "engine/physics/physics.h"
#include "skills/actions/action.h"
#include "skills/actions/movement/force_mode.h"
#include "skills/hand_over.h"

namespace tt {

class CharacterMainController;

/// Dashes or leaps the fighter, or slides it onto a foe in front of it.
class Action_MoveSelf : public Action, public Targeter {
public:
    enum class UpdateMethod { Update, FixedUpdate };
    BOOST_DESCRIBE_NESTED_ENUM(UpdateMethod, Update, FixedUpdate)
    enum class MoveType { Force, Lerp };
    BOOST_DESCRIBE_NESTED_ENUM(MoveType, Force, Lerp)
    enum class LerpPointType { ObjectPoint, HitPoint };
    BOOST_DESCRIBE_NESTED_ENUM(LerpPointType, ObjectPoint, HitPoint)

    void Execute() override;
    void EnableAction(bool isActionEnabled) override;

protected:
    void OnCreate() override;
    void OnStep() override;
    void OnFrame() override;

private:
    void Move(float seconds);
    void MoveByForce(Vec2 direction, float seconds);
    void MoveByCurve(Vec2 direction, float seconds);
    void MoveByLerp(Vec2 direction, float seconds);
    /// Nothing when an obstacle stands before the target.
    RayHit FindLerpTarget(Vec2 direction) const;

    Ref<CharacterMainController> _mainController;
    MoveType _moveType = MoveType::Force;
    Vec2 _moveDirection{1, 0};
    bool _isMoveRelativeToFaceDirection = true;
    float _moveForce = 20;  ///< For each unit of mass: a single impulse is a speed, a lasting one an acceleration.
    ForceMode2D _usedForcedmode2D = ForceMode2D::Impulse;

    bool _isMultiframeMove = false;
    UpdateMethod _updateMethod = UpdateMethod::FixedUpdate;
    float _multiFrameMoveDuration = 0;  ///< Seconds. 0 goes on until the action is switched off.
    Curve _moveWithDurationCurve{{{0, 1}, {1, 1}}};
    float _multiFrameMoveTimer = 0;

    float _lerpMaxDistance = 12;
    float _lerpDuration = 0.15f;
    LerpPointType _lerpPointType = LerpPointType::HitPoint;
    LayerMask _obstacleLayer = LayerMask::Of({"Solid", "WallLimit", "StageDoor"});

    TT_DESCRIBE(Action_MoveSelf, Action, _mainController, _moveType, _moveDirection, _isMoveRelativeToFaceDirection,
                _moveForce, _usedForcedmode2D, _isMultiframeMove, _updateMethod, _multiFrameMoveDuration,
                _moveWithDurationCurve, _lerpMaxDistance, _lerpDuration, _lerpPointType, _obstacleLayer, isUsingTag,
                targetTagOption, targetFactionOption)
};

}  // namespace tt
