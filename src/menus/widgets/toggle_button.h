#pragma once

#include "engine/core.h"

namespace tt {

class Image;

using ToggleButtonEvent = Event<bool>;

/// A switch. Content wires its button to Toggle.
class ToggleButton : public Component {
public:
    ToggleButtonEvent Toggled;

    bool Value() const { return _value; }
    /// Raises Toggled even when nothing changes.
    void SetValue(bool value);
    void Toggle() { SetValue(!_value); }

protected:
    void OnCreate() override { SetValue(_value); }

private:
    bool _value = false;
    Ref<Object> _toggleIndicator;  ///< Shown while on.
    // The face that the button has in each state.
    Ref<Image> _trueTargetGraphic;
    Ref<Image> _falseTargetGraphic;

    TT_DESCRIBE(ToggleButton, Component, _value, _toggleIndicator, _trueTargetGraphic, _falseTargetGraphic, Toggled,
                SetValue, Toggle)
};

}  // namespace tt
