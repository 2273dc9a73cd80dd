/*
 * Fades the chasm overlay in or out over half a second of real time, with Activated serving both
 * directions.
 */
#include "match/hud/screen/hud_effect_chasm_activated.h"

#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "match/real_time_fade.h"

namespace tt {

constexpr float kChasmFadeSeconds = 0.5f;

TT_REGISTER(HUD_Effect_ChasmActivated)

void HUD_Effect_ChasmActivated::Activated(bool isActivated, Color chasmColor) {
    imgChasmUpper->color = chasmColor;
    if (isActivated) {
        isActive = true;
        Owner()->SetActive(true);
    }
    // Switching off before the first activation changes only the colour.
    if (!isActive) return;
    canvasGroup->alpha = isActivated ? 0 : 1;
    Fade(isActivated ? 1 : 0);
}

void HUD_Effect_ChasmActivated::Fade(float endValue) {
    // Ends a fade still under way, so that two do not write the alpha at once.
    StopAllRoutines();
    if (Owner()->IsActive()) {
        Start(FadeInRealTime(canvasGroup, endValue, kChasmFadeSeconds));
    } else {
        // An inactive object takes the final value at once instead of starting a routine.
        canvasGroup->alpha = endValue;
    }
}

}  // namespace tt
