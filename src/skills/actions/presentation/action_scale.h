#pragma once

#include "skills/actions/action.h"

namespace tt {

/// Grows an object from the size that it began with. It sets all three axes, so the object must not be mirrored itself.
class Action_Scale : public Action {
public:
    void Execute() override;
    static float GetScaleValue(float percentage, float defaultScale) { return defaultScale * (1 + percentage / 100); }

    void Check(Problems& problems) const override;

protected:
    void OnCreate() override { defaultScale = scaleTarget->LocalScale().x; }
    /// Goes on during a pause.
    Routine Resize(float from, float to, float duration);

    Ref<Object> scaleTarget;
    float defaultScale = 1;

private:
    float scalePercetange = 0;
    float scaleDuration = 0.3f;  ///< Seconds. 0 changes nothing.

    TT_DESCRIBE(Action_Scale, Action, scaleTarget, scalePercetange, scaleDuration)
};

/// Also shrinks the object back later.
class Action_Scale_WithTime : public Action_Scale {
public:
    void Execute() override;

private:
    Routine ShrinkLater();

    float delayToNormal = 5;  ///< Seconds of game time since it began to grow.
    float normalScaleDuration = 0.3f;

    TT_DESCRIBE(Action_Scale_WithTime, Action_Scale, delayToNormal, normalScaleDuration)
};

}  // namespace tt
