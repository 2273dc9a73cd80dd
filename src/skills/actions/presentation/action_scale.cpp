/*
 * Resizes an object in routines that Execute starts. Growth begins at the stored defaultScale, the
 * later shrink at whatever size the object has by then.
 */
#include "skills/actions/presentation/action_scale.h"

#include "skills/timing.h"

namespace tt {

TT_REGISTER(Action_Scale)
TT_REGISTER(Action_Scale_WithTime)

void Action_Scale::Execute() {
    // With 50 percent and a default scale of 2, the goal is 3.
    Start(Resize(defaultScale, GetScaleValue(scalePercetange, defaultScale), scaleDuration));
}

void Action_Scale::Check(Problems& problems) const { problems.Require(scaleTarget.WasSet(), "needs a scaleTarget"); }

Routine Action_Scale::Resize(float from, float to, float duration) {
    for (float time = 0; time < duration;) {
        // Time advances before the scale is set, so the last pass has a ratio of at least 1: for
        // 0.5 seconds in frames of 0.25, the ratios are 0.5 and 1.
        time += FrameTime(Time::Scale() == 0);
        scaleTarget->SetLocalScale(Vec3(Lerp(from, to, time / duration)));
        co_await NextFrame();
    }
}

void Action_Scale_WithTime::Execute() {
    Action_Scale::Execute();
    Start(ShrinkLater());
}

Routine Action_Scale_WithTime::ShrinkLater() {
    co_await Seconds(delayToNormal);
    co_await Resize(scaleTarget->LocalScale().x, defaultScale, normalScaleDuration);
}

}  // namespace tt
