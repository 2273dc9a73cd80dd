#pragma once

#include "engine/scene/event.h"
#include "engine/ui/pointer.h"
#include "engine/ui/widget.h"

namespace tt {

class Image;
class Rect;

/// A value between two limits that grows from left to right. One that is not interactable is a gauge.
class Slider : public Widget, public PointerHandler {
public:
    /// Raised on every real change, by a finger or by SetValue.
    Event<float> onValueChanged;
    bool interactable = true;

    float Value() const { return Constrained(_value); }
    void SetValue(float value);
    void SetValueWithoutNotify(float value) { _value = Constrained(value); }
    /// The value as a share of the range.
    float Fraction() const { return InverseLerp(_min, _max, _value); }

    void OnPointer(const PointerEvent& event) override;
    void Arrange() override;
    void Check(Problems& problems) const override;

private:
    float Constrained(float value) const;

    float _value = 0;
    float _min = 0;
    float _max = 1;
    bool _wholeNumbers = false;
    Ref<Image> _fill;   ///< Its fill amount follows the value.
    Ref<Rect> _handle;  ///< Travels the width of its parent.

    TT_DESCRIBE(Slider, Widget, onValueChanged, interactable, _value, _min, _max, _wholeNumbers, _fill, _handle,
                SetValue)
};

}  // namespace tt
