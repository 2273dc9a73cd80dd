#pragma once

#include "engine/core.h"

#include <string>
#include <vector>

namespace tt {

class Animator;
class ObjectVisual;
class ParticleSytemAnimationController;
class Passive_Stack;

/// Shows the state of a stack passive.
class PassiveVisualize_Stack : public Component {
protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    virtual void StackUpdatedHandler(int /*stackAmount*/) {}
    virtual void LevelUpdatedHandler(int /*levelDifference*/) {}
    int Level() const;

private:
    Ref<Passive_Stack> _stackPassive;

    TT_DESCRIBE(PassiveVisualize_Stack, Component, _stackPassive)
};

/// Plays particles from the first level on.
class PassiveVisualizer_Stack_Particle : public PassiveVisualize_Stack {
protected:
    void OnStart() override;
    void LevelUpdatedHandler(int /*levelDifference*/) override { Show(Level() > 0); }

private:
    void Show(bool isOn) const;

    std::vector<Ref<ParticleSytemAnimationController>> _particles;  ///< Default: all on and below this object.

    TT_DESCRIBE(PassiveVisualizer_Stack_Particle, PassiveVisualize_Stack, _particles)
};

struct AffectedAnimation {
    std::string _animationOverriderName;  ///< The clip to replace.
    std::string _alteredAnimationClip;
    int _levelRequirement = 0;

    TT_RECORD(AffectedAnimation, _animationOverriderName, _alteredAnimationClip, _levelRequirement)
};

/// Swaps clips on reaching exactly a level. They stay swapped until another entry swaps them back.
class PassiveVisualizer_Stack_ChangeAnimation : public PassiveVisualize_Stack {
protected:
    void OnCreate() override;
    void LevelUpdatedHandler(int levelDifference) override;

private:
    Ref<Animator> _animatorOverriderController;
    std::vector<AffectedAnimation> _affectedAnimations;

    TT_DESCRIBE(PassiveVisualizer_Stack_ChangeAnimation, PassiveVisualize_Stack, _animatorOverriderController,
                _affectedAnimations)
};

/// Shows parts from the first level on, and grows things with each level.
class PassiveVisualize_Stack_ToggleAndResize : public PassiveVisualize_Stack {
protected:
    void OnStart() override;
    void LevelUpdatedHandler(int levelDifference) override;

private:
    std::vector<Ref<ObjectVisual>> _visualsToToggle;
    bool _isVisualInitiallyOn = false;
    std::vector<Ref<Object>> _transformsToScale;
    Vec3 _initialTransformScale{1, 1, 1};
    Vec3 _transformScaleDifference;  ///< For each level.

    TT_DESCRIBE(PassiveVisualize_Stack_ToggleAndResize, PassiveVisualize_Stack, _visualsToToggle, _isVisualInitiallyOn,
                _transformsToScale, _initialTransformScale, _transformScaleDifference)
};

}  // namespace tt
