#pragma once

#include "engine/scene/event.h"
#include "engine/ui/pointer.h"
#include "engine/ui/widget.h"

namespace tt {

/// Pressed through any touchable graphic on or below its object. Its pressed and disabled looks cover all of those
/// graphics and leave their colours and the object's scale as they are.
class Button : public Widget, public PointerHandler {
public:
    Event<> onClick;
    bool interactable = true;
    float pressedScale = 0.93f;
    Color pressedTint{0.8f, 0.8f, 0.8f, 1};
    Color disabledTint{0.6f, 0.6f, 0.6f, 1};

    /// `interactable`, unless a CanvasGroup above says otherwise.
    bool IsInteractable() const;
    void SetInteractable(bool value) { interactable = value; }
    /// Raises onClick if the button is active and interactable.
    void Click();

    void OnPointer(const PointerEvent& event) override;
    void Affect(Surroundings& surroundings) const override;

private:
    /// 1 while held, easing back to 0 afterwards so that the briefest tap shows.
    float Depth() const;

    bool _isPressed = false;
    float _releasedAt = -kInfinity;  ///< Real time.

    TT_DESCRIBE(Button, Widget, onClick, interactable, pressedScale, pressedTint, disabledTint, SetInteractable, Click)
};

}  // namespace tt
