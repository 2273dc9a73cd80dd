#pragma once

#include "engine/core.h"

namespace tt {

class Rect;

/// Frames the body of the unit that a player has locked on to. It lives on the world canvas, and not in versus.
class TargetLockIndicator : public Component {
public:
    Ref<Object> TargetTrackPoint() const { return targetTrackPoint; }
    bool IsLocking() const { return static_cast<bool>(targetTrackPoint); }

    void SetLockedTarget(Ref<Object> target);
    void ResetLockIndicator();

protected:
    void OnLateFrame() override;

private:
    Ref<Rect> _indicatorRectTrans;

    Ref<Object> targetTrackPoint;

    TT_DESCRIBE(TargetLockIndicator, Component, _indicatorRectTrans)
};

}  // namespace tt
