#pragma once

#include <vector>

#include "engine/core.h"

namespace tt {

class Animator;
class SpriteRenderer;
class Text;

/// One piece of the portal.
struct RidazVisualComponent {
    Ref<SpriteRenderer> spiteRenderer;
    Ref<Text> text;
    int unlockIndex = 0;  ///< The stage that it stands for.

    TT_RECORD(RidazVisualComponent, spiteRenderer, text, unlockIndex)
};

/// The portal that hides Ridaz until the player taps it.
class RidazVisual : public Component {
public:
    Event<> OnPortalClicked;
    /// Raised twice: when Ridaz comes into view, and when the portal has gone.
    Event<> OnPortalOpened;

    void UpdateVisual();
    void UpdateCounter();
    void SetVisual(bool shown);
    static void SetVisual(const RidazVisualComponent& component, bool shown);
    void OnPortalClick();
    void PortalOpened() { OnPortalOpened.Raise(); }

    void Check(Problems& problems) const override;

protected:
    void OnCreate() override { OnPortalClicked.Add(this, &RidazVisual::OnPortalClick); }
    void OnEnable() override { UpdateVisual(); }

private:
    std::vector<RidazVisualComponent> componentVisuals;
    Ref<Text> textDesc;
    Ref<Animator> animator;

    TT_DESCRIBE(RidazVisual, Component, componentVisuals, textDesc, animator, OnPortalClicked, OnPortalOpened)
};

/// Takes the opening clip's reports to the portal.
class AnimationRidazEvent : public Component {
public:
    void PortalOpened() { ridazVisual->PortalOpened(); }

private:
    Ref<RidazVisual> ridazVisual;

    TT_DESCRIBE(AnimationRidazEvent, Component, ridazVisual, PortalOpened)
};

}  // namespace tt
