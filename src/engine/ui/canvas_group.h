#pragma once

#include "engine/ui/widget.h"

namespace tt {

/// Fades or switches off everything from this object down. Nested groups multiply.
class CanvasGroup : public Widget {
public:
    float alpha = 1;           ///< Even at 0 the group still takes touches.
    bool interactable = true;  ///< False deadens the buttons and sliders.
    bool touchable = true;     ///< False lets fingers through to what lies behind.

    void Affect(Surroundings& surroundings) const override;

    TT_DESCRIBE(CanvasGroup, Widget, alpha, interactable, touchable)
};

/// Whether no group on or above the object has switched interaction off.
bool GroupsAllowInteraction(Ref<Object> object);

}  // namespace tt
