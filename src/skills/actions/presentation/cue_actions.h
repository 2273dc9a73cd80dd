#pragma once

#include "skills/actions/action.h"

#include <string>

namespace tt {

class AnimationAudio;
class Animator;

/// Plays a sound of the fighter's table.
class Action_AnimationAudio : public Action {
public:
    void Execute() override;

protected:
    void OnCreate() override;

private:
    Ref<AnimationAudio> animationAudio;
    std::string audioPlay;
    float delay = 0;  ///< Seconds of game time.

    TT_DESCRIBE(Action_AnimationAudio, Action, animationAudio, audioPlay, delay)
};

class Action_TriggerAnimation : public Action {
public:
    void Execute() override;

protected:
    void OnCreate() override;

private:
    Ref<Animator> _animator;
    std::string _triggerName;

    TT_DESCRIBE(Action_TriggerAnimation, Action, _animator, _triggerName)
};

/// Plays a pooled effect among the layers of the backdrop.
class Action_BackgroundEffect : public Action {
public:
    void Execute() override;

private:
    Ref<Object> _effectObject;
    int _backgroundIndex = 0;
    float _effectDuration = 1;  ///< Seconds.

    TT_DESCRIBE(Action_BackgroundEffect, Action, _effectObject, _backgroundIndex, _effectDuration)
};

/// Plays a pooled effect, such as a tint, over the whole view.
class Action_ScreenEffect : public Action {
public:
    void Execute() override;

private:
    Ref<Object> _effectObject;
    Color _effectColor;
    float _effectDuration = 1;  ///< Seconds.

    TT_DESCRIBE(Action_ScreenEffect, Action, _effectObject, _effectColor, _effectDuration)
};

}  // namespace tt
