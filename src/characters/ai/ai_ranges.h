#pragma once

#include "engine/core.h"

namespace tt {

class HitBox;

/// What a computer fighter has in sight: the nearest of what it would fight, and of what it would pick up.
class AITarget {
public:
    Ref<Object> NearestUnit() const { return _nearestUnit; }
    Ref<Object> NearestItem() const { return _nearestItem; }
    void SetNearestUnit(Ref<Object> unit) { _nearestUnit = unit; }
    void SetNearestItem(Ref<Object> item) { _nearestItem = item; }

private:
    Ref<Object> _nearestUnit;
    Ref<Object> _nearestItem;
};

/// How far a computer fighter sees.
class AIDetectionRange : public Component {
public:
    Ref<HitBox> NormalTargetDetectionRange() const { return _normalTargetDetectionRange; }
    /// For a fighter that was sent to hunt.
    Ref<HitBox> ActiveTargetDetectionRange() const { return _activeTargetDetectionRange; }
    /// For items.
    Ref<HitBox> NearDetectionRange() const { return _nearDetectionRange; }

    void Check(Problems& problems) const override;

private:
    Ref<HitBox> _normalTargetDetectionRange;
    Ref<HitBox> _activeTargetDetectionRange;
    Ref<HitBox> _nearDetectionRange;

    TT_DESCRIBE(AIDetectionRange, Component, _normalTargetDetectionRange, _activeTargetDetectionRange,
                _nearDetectionRange)
};

/// Where the target must stand for each move. A move without a range is never chosen.
class AICombatDetectionRange : public Component {
public:
    Ref<HitBox> BasicAttackRange() const { return _basicAttackRange; }
    Ref<HitBox> SkillARange() const { return _skillARange; }
    Ref<HitBox> SkillDRange() const { return _skillDRange; }
    Ref<HitBox> SkillURange() const { return _skillURange; }

private:
    Ref<HitBox> _basicAttackRange;
    Ref<HitBox> _skillARange;
    Ref<HitBox> _skillDRange;
    Ref<HitBox> _skillURange;

    TT_DESCRIBE(AICombatDetectionRange, Component, _basicAttackRange, _skillARange, _skillDRange, _skillURange)
};

/// What a computer fighter needs to know to get somewhere. It must be mirrored along with the fighter.
class AIPathfindingDetectionRange : public Component {
public:
    /// Near enough to jump or drop to. Only colliders on `targetLayer` are looked at.
    bool IsTargetNear(Ref<Object> targetObject, Layer targetLayer) const;
    bool IsGroundObstacleAhead() const;
    /// Whether ground or a wall reaches into the front half of a body that heads that way, above its soles: an edge
    /// that the obstacle ray passes over. Other bodies are none.
    bool IsEdgeAgainst(const Bounds& body, float direction) const;
    /// A smaller difference in height is not worth a jump or a drop.
    float YDiffMargin() const { return _yDiffMargin; }
    /// A chase stops this far from its target.
    float XDiffMargin() const { return _xDiffMargin; }

    void Check(Problems& problems) const override;

private:
    Ref<HitBox> _targetNearRange;
    float _yDiffMargin = 2;
    float _xDiffMargin = 2;
    LayerMask _groundObstacleLayer;
    Ref<Object> _groundObstacleDetectionPoint;
    float _groundObstacleRaycastDistance = 3;

    TT_DESCRIBE(AIPathfindingDetectionRange, Component, _targetNearRange, _yDiffMargin, _xDiffMargin,
                _groundObstacleLayer, _groundObstacleDetectionPoint, _groundObstacleRaycastDistance)
};

}  // namespace tt
