/*
 * Draws the portal by two separate flags: the unlock flag colours the pieces, and the opened flag
 * hides the tap prompt. A tap arrives through OnPortalClicked and starts the animation, whose clip
 * reports back through PortalOpened.
 */
#include "menus/selection/ridaz_visual.h"

#include "data/state/runtime_data.h"
#include "engine/animation/animator.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/text.h"

namespace tt {

TT_REGISTER(RidazVisual)
TT_REGISTER(AnimationRidazEvent)

void RidazVisual::UpdateVisual() {
    SetVisual(RuntimeData::Instance()->IsRidazUnlock());
    UpdateCounter();
    for (const RidazVisualComponent& piece : componentVisuals) {
        if (!piece.text) continue;
        piece.text->Owner()->SetActive(false);
        // unlockIndex counts from zero, so 0 reads "Stage 1". The text is filled in although its
        // object has just been hidden.
        piece.text->text = fmt::format("Stage {}", piece.unlockIndex + 1);
    }
}

void RidazVisual::UpdateCounter() {
    textDesc->Owner()->SetActive(!RuntimeData::Instance()->IsRidazOpened());
    textDesc->text = "<size=60>TAP TO UNLOCK</size>";
}

void RidazVisual::SetVisual(bool shown) {
    for (const RidazVisualComponent& piece : componentVisuals) SetVisual(piece, shown);
}

void RidazVisual::SetVisual(const RidazVisualComponent& component, bool shown) {
    component.spiteRenderer->color = shown ? kWhite : kBlack;
}

void RidazVisual::OnPortalClick() {
    // Hidden directly, because UpdateCounter goes by the opened flag, which this method does not
    // change.
    textDesc->Owner()->SetActive(false);
    animator->SetTrigger("Open");
}

void RidazVisual::Check(Problems& problems) const {
    // One call for each of the two moments that OnPortalOpened announces.
    problems.Require(animator && animator->CountEvents("open", "PortalOpened", "") == 2,
                     "its animator needs a state 'open' that calls PortalOpened twice");
}

}  // namespace tt
