/*
 * Steps a list of sprites through one shared fade, frame by frame, until the time is up.
 */
#include "stage/buildings/sprite_fade.h"

#include "engine/render/sprite_renderer.h"

namespace tt {

Routine LerpFade(std::vector<Ref<SpriteRenderer>> sprites, float start, float end) {
    constexpr float kSeconds = 0.5f;
    for (float elapsed = 0;; elapsed += Time::Delta()) {
        for (const Ref<SpriteRenderer>& sprite : sprites) {
            if (sprite) sprite->SetAlpha(Lerp(start, end, elapsed / kSeconds));
        }
        // Tested after the write, so that the frame which reaches the end still sets the opacity.
        if (elapsed >= kSeconds) co_return;
        co_await NextFrame();
    }
}

}  // namespace tt
