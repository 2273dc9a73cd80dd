/*
 * Fades a canvas group frame by frame on unscaled time.
 */
#include "match/real_time_fade.h"

#include "engine/ui/canvas_group.h"

namespace tt {

Routine FadeInRealTime(Ref<CanvasGroup> group, float endValue, float duration) {
    const float startValue = group->alpha;
    for (float elapsed = 0; elapsed < duration; elapsed += Time::UnscaledDelta()) {
        group->alpha = Lerp(startValue, endValue, elapsed / duration);
        co_await NextFrame();
    }
    // The loop stops short of the end value, and a duration of 0 skips it.
    group->alpha = endValue;
}

}  // namespace tt
