/*
 * Declares a push on targeted fighters within an area, set up through described fields. Execute
 * pushes once or enables the action, whose OnStep and OnFrame then push as the update method
 * allows. An origin point, when set, decides the direction and makes the facing flag irrelevant;
 * without one, the distance fields have no effect.
 */
#pragma once

#include "skills/actions/action.h"
#include "skills/actions/movement/force_mode.h"
#include "skills/hand_over.h"

namespace tt {

class Stats;

/// Pushes the fighters in an area: one way, or away from a point. A negative force pulls.
class Action_MoveOther : public Action, public Targeter {
public:
    enum class UpdateMethod { Update, FixedUpdate, Both };
    BOOST_DESCRIBE_NESTED_ENUM(UpdateMethod, Update, FixedUpdate, Both)

    void Execute() override;

    Ref<Object> ForceOriginPoint() const { return _forceOriginPoint; }
    void SetForceOriginPoint(Ref<Object> point);

    void Check(Problems& problems) const override;

protected:
    void OnCreate() override;
    void OnStep() override;
    void OnFrame() override;

private:
    // `seconds` multiplies the force; a single push passes 1.
    void PushTargets(float seconds);
    Vec2 ForceAt(Vec3 position) const;

    Ref<HitBox> _forceArea;
    float _force = 20;
    // The default drops the vertical part, even of a push away from a point.
    Vec2 _forceVector2Scale{1, 0};
    bool _isRelativeToTargetMass = true;
    ForceMode2D _forceMode2d = ForceMode2D::Impulse;

    bool _isMultiframeMove = false;  ///< Goes on until the action is switched off.
    UpdateMethod _updateMethod = UpdateMethod::FixedUpdate;

    Ref<Object> _forceOriginPoint;
    // Needs a distance other than 0 below; targets farther away than that get no force.
    bool _isForceRelativeOnDistanceToPoint = false;
    float _maxAffectedtDistance = 0;
    float _minForceOnMaxDistance = 0;

    // Without an origin point.
    Ref<Stats> _characterStat;
    bool _isAffectedByFaceDirection = true;

    TT_DESCRIBE(Action_MoveOther, Action, _forceArea, _force, _forceVector2Scale, _isRelativeToTargetMass, _forceMode2d,
                _isMultiframeMove, _updateMethod, _forceOriginPoint, _isForceRelativeOnDistanceToPoint,
                _maxAffectedtDistance, _minForceOnMaxDistance, _characterStat, _isAffectedByFaceDirection, isUsingTag,
                targetTagOption, targetFactionOption)
};

}  // namespace tt
