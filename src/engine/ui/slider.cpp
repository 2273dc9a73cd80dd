/*
 * Maps a finger's place along the track to a value, and the value back to the fill amount and the
 * handle's anchor. Changes pass through Constrained, and Arrange carries the result to the
 * visuals.
 */
#include "engine/ui/slider.h"

#include "engine/content/register.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect.h"

namespace tt {

TT_REGISTER(Slider)

float Slider::Constrained(float value) const {
    if (std::isnan(value)) return _min;
    // Rounding comes before clamping, so the limits win: with a max of 2.6, 2.6 rounds to 3 and
    // ends at 2.6.
    return Clamp(_wholeNumbers ? Round(value) : value, _min, _max);
}

void Slider::SetValue(float value) {
    const float before = _value;
    SetValueWithoutNotify(value);
    // Compared after constraining, so a drag that rounds to the same whole number raises nothing.
    if (_value != before) onValueChanged.Raise(_value);
}

void Slider::OnPointer(const PointerEvent& event) {
    if (event.type != PointerEventType::Down && event.type != PointerEventType::Drag) return;
    if (!interactable || !GroupsAllowInteraction(Owner())) return;

    const Object& track = *(_handle ? _handle->Owner()->Parent() : Owner());
    const Bounds area = AreaOf(track);
    // On a track from -100 to 100, a finger at 50 is at 0.75, which is 7.5 between 0 and 10.
    SetValue(Lerp(_min, _max, InverseLerp(area.min.x, area.max.x, Ui::ScreenToLocal(track, event.position).x)));
}

void Slider::Arrange() {
    if (_fill) _fill->fillAmount = Fraction();
    if (!_handle) return;
    Anchor anchor = _handle->GetAnchor();
    // A handle that stays is placed with the rest of the canvas.
    if (anchor.min.x == Fraction() && anchor.max.x == Fraction()) return;
    anchor.min.x = anchor.max.x = Fraction();
    _handle->SetAnchor(anchor);
}

void Slider::Check(Problems& problems) const {
    problems.Require(!_fill || _fill->fill != Fill::None, "the slider's fill image needs a `fill`, such as FromLeft");
    problems.Require(_min <= _max, "the slider's min is above its max");
}

}  // namespace tt
