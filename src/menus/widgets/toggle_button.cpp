/*
 * Stores the new state and tells the listeners before it touches the indicator and the two faces.
 */
#include "menus/widgets/toggle_button.h"

#include "engine/ui/image.h"

namespace tt {

TT_REGISTER(ToggleButton)

void ToggleButton::SetValue(bool value) {
    _value = value;
    Toggled.Raise(value);
    _toggleIndicator->SetActive(value);
    // The old face goes off before the new one comes on, so an image that serves both states ends
    // up enabled.
    if (const Ref<Image> unused = value ? _falseTargetGraphic : _trueTargetGraphic) unused->SetEnabled(false);
    if (const Ref<Image> face = value ? _trueTargetGraphic : _falseTargetGraphic) face->SetEnabled(true);
}

}  // namespace tt
