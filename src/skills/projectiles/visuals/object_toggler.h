#pragma once

#include "engine/core.h"

namespace tt {

class Animator;

/// Lets wired events set the three triggers that world objects' animators share.
class ObjectAnimationController : public Component {
public:
    void TriggerAction();
    void TriggerHitted();
    void TriggerDestroyed();

    void Check(Problems& problems) const override;

private:
    Ref<Animator> _animator;

    TT_DESCRIBE(ObjectAnimationController, Component, _animator, TriggerAction, TriggerHitted, TriggerDestroyed)
};

/// Switches its object on, and off by way of a destroy clip if it has one. That clip calls DisableObjectDirectly.
class ObjectToggler : public Component {
public:
    void ToggleActive(bool isActive);
    void EnableObjectDirectly() { Owner()->SetActive(true); }
    void DisableObjectDirectly() { Owner()->SetActive(false); }

private:
    Ref<ObjectAnimationController> _animationController;

    TT_DESCRIBE(ObjectToggler, Component, _animationController, ToggleActive, EnableObjectDirectly,
                DisableObjectDirectly)
};

}  // namespace tt
