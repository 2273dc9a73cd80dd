/*
 * Pushes the fighters found in a hit box, either once on Execute or repeatedly while the action is
 * enabled. The force is weighted by 1 for a single push and by elapsed seconds for a repeated one,
 * so the total follows time and not the number of ticks.
 */
#include "skills/actions/movement/action_move_other.h"

#include "characters/fighters/character_main_controller.h"
#include "characters/units/stats.h"
#include "core/targeting/hit_box.h"
#include "skills/defaults.h"

namespace tt {

TT_REGISTER(Action_MoveOther)

void Action_MoveOther::Execute() {
    if (_isMultiframeMove) {
        EnableAction(true);
    } else {
        PushTargets(1);
    }
}

void Action_MoveOther::SetForceOriginPoint(Ref<Object> point) {
    _forceOriginPoint = point;
    Log::Debug("Force Point {}", point ? point->Name() : "");
}

void Action_MoveOther::Check(Problems& problems) const {
    problems.Require(Defaults::IsHere(*this, _forceArea), "needs a HitBox or a forceArea");
}

void Action_MoveOther::OnCreate() {
    Defaults::Here(*this, _forceArea);
    Defaults::Near(*this, _characterStat);
}

void Action_MoveOther::OnStep() {
    // Both passes this test and the one in OnFrame, so it pushes on steps and on frames.
    if (_updateMethod != UpdateMethod::Update) PushTargets(Time::kStep);
}

void Action_MoveOther::OnFrame() {
    if (_updateMethod != UpdateMethod::FixedUpdate) PushTargets(Time::Delta());
}

void Action_MoveOther::PushTargets(float seconds) {
    for (const Ref<Object>& target : TargetsIn(*_forceArea)) {
        const Ref<CharacterMainController> fighter = target->Get<CharacterMainController>();
        if (!fighter) continue;
        // For an impulse this cancels the target's mass: a single push of 20 adds a speed of 20 to
        // light and heavy fighters alike.
        const float mass = _isRelativeToTargetMass ? fighter->rb->Mass() : 1;
        Push(*fighter->rb, ForceAt(target->Position()) * mass * seconds, _forceMode2d);
    }
}

Vec2 Action_MoveOther::ForceAt(Vec3 position) const {
    if (!_forceOriginPoint) {
        const float facing = _isAffectedByFaceDirection && _characterStat ? _characterStat->PlayerFacingToFloat() : 1;
        return _force * _forceVector2Scale * Vec2(facing, 1);
    }

    const Vec2 away = position - _forceOriginPoint->Position();
    const float sqrReach = _maxAffectedtDistance * _maxAffectedtDistance;
    float strength = _force;
    if (_isForceRelativeOnDistanceToPoint && sqrReach > 0) {
        if (dot(away, away) > sqrReach) return {};
        // The fade follows the squared distance. With a reach of 10, a force of 20 and a minimum
        // of 4, a target 5 away has a share of 0.25 and gets 16.
        strength = Lerp(_force, _minForceOnMaxDistance, dot(away, away) / sqrReach);
    }
    return Normalized(away) * _forceVector2Scale * strength;
}

}  // namespace tt
