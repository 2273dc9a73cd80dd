/*
 * Turns pointer events into a click and a pressed look. OnPointer records the press and the moment
 * it ended, Depth turns these into a strength from 0 to 1, and Affect blends tint and size by it.
 */
#include "engine/ui/button.h"

#include "engine/content/register.h"
#include "engine/scene/time.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/mesh/surroundings.h"

namespace tt {

TT_REGISTER(Button)

namespace {

constexpr float kReboundSeconds = 0.14f;

}  // namespace

bool Button::IsInteractable() const { return interactable && GroupsAllowInteraction(Owner()); }

void Button::Click() {
    if (IsActiveAndEnabled() && IsInteractable()) onClick.Raise();
}

void Button::OnPointer(const PointerEvent& event) {
    if (event.type == PointerEventType::Enter) {
        _isPressed = IsInteractable();
    } else if (event.type == PointerEventType::Exit && _isPressed) {
        _isPressed = false;
        _releasedAt = Time::UnscaledNow();
    } else if (event.type == PointerEventType::Click) {
        Click();
    }
}

float Button::Depth() const {
    if (_isPressed) return 1;
    // Falls fast, then gently: 0.07 s after the release `left` is 0.5 and the depth 0.25. The
    // initial _releasedAt of minus infinity gives 0.
    const float left = Clamp01(1 - (Time::UnscaledNow() - _releasedAt) / kReboundSeconds);
    return left * left;
}

void Button::Affect(Surroundings& surroundings) const {
    if (!interactable) surroundings.tint = surroundings.tint * disabledTint;

    const float depth = Depth();
    if (depth == 0) return;
    surroundings.tint = surroundings.tint * Lerp(kWhite, pressedTint, depth);
    const float scale = Lerp(1, pressedScale, depth);
    const Vec3 center(Owner()->ToWorld().Point(Area().Center()), 0);
    // The shift by center * (1 - scale) keeps the centre in place: at scale 0.93, a centre at x =
    // 100 goes to 93 + 7 = 100.
    surroundings.squeeze = surroundings.squeeze * Affine::From(center * (1 - scale), {}, Vec3(scale));
}

}  // namespace tt
