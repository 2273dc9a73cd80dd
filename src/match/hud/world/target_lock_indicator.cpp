/*
 * Frames a locked unit by following the body view point found through its ViewPointData. Versus
 * matches, an empty target and a unit without that data all end in the same reset, which hides the
 * frame.
 */
#include "match/hud/world/target_lock_indicator.h"

#include "characters/units/unit_base.h"
#include "engine/ui/rect.h"
#include "match/camera/view_point_data.h"
#include "match/match_state.h"

namespace tt {

TT_REGISTER(TargetLockIndicator)

void TargetLockIndicator::SetLockedTarget(Ref<Object> target) {
    const Ref<UnitBase> unit = target && !Match::IsVersus() ? target->Get<UnitBase>() : nullptr;
    const Ref<ViewPointData> view = unit && unit->viewPoint ? unit->viewPoint->Get<ViewPointData>() : nullptr;
    if (!view) return ResetLockIndicator();

    targetTrackPoint = view->BodyViewPoint();
    _indicatorRectTrans->SetSizeDelta(view->BodyViewSize());
    // Placed before it is shown, so that it does not appear at the previous target's position.
    Owner()->SetPosition(targetTrackPoint->Position());
    Owner()->SetActive(true);
}

void TargetLockIndicator::ResetLockIndicator() {
    targetTrackPoint = {};
    Owner()->SetActive(false);
}

void TargetLockIndicator::OnLateFrame() {
    // The point can vanish along with its unit, which ends the lock.
    if (!targetTrackPoint) return ResetLockIndicator();
    Owner()->SetPosition(targetTrackPoint->Position());
}

}  // namespace tt
