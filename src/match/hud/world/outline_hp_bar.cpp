/*
 * Switches the target and protect outlines as opposites, so marking one clears the other; the
 * indoor mask is independent.
 */
#include "match/hud/world/outline_hp_bar.h"

namespace tt {

TT_REGISTER(OutlineHPBar)

void OutlineHPBar::SetMaskIndoor(bool isActive) {
    if (maskIndoor) maskIndoor->SetActive(isActive);
}

void OutlineHPBar::ShowOutline(bool isTarget) {
    if (outlineTarget) outlineTarget->SetActive(isTarget);
    if (outlineProtect) outlineProtect->SetActive(!isTarget);
}

}  // namespace tt
