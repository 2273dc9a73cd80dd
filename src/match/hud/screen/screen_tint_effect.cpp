/*
 * Runs a tint through fade in, hold and fade out. Initiate stores the settings and starts the
 * first fade, OnFrame counts the hold down and starts the second, and the end of that one hides
 * the object, which resets the flags through OnDisable.
 */
#include "match/hud/screen/screen_tint_effect.h"

#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "match/real_time_fade.h"

namespace tt {

constexpr float kTintFadeSeconds = 0.5f;

TT_REGISTER(ScreenTintEffect)

void ScreenTintEffect::Initiate(Color tintColor, float activeDuration, float fadeInDuration, float fadeOutDuration) {
    if (_isActive) return;
    _tintImage->color = tintColor;
    _activeTimer = activeDuration;
    _fadeInDuration = fadeInDuration;
    _fadeOutDuration = fadeOutDuration;
    ToggleTint(true);
}

void ScreenTintEffect::ToggleTint(bool isActivated) {
    if (!isActivated && !_isActive) return;
    _isActive = true;
    if (isActivated) Owner()->SetActive(true);

    if (Owner()->IsActive()) {
        _canvasGroup->alpha = isActivated ? 0 : 1;
        Start(Fade(isActivated ? _fadeInDuration : _fadeOutDuration, isActivated));
    } else {
        _canvasGroup->alpha = isActivated ? 1 : 0;
    }
}

void ScreenTintEffect::OnFrame() {
    // The hold does not count during a fade: with an activeDuration of 2, the 2 seconds begin
    // after the half second of fading in.
    if (!_isActive || _isFading) return;
    if (_activeTimer > 0) {
        _activeTimer -= Time::Delta();
    } else {
        ToggleTint(false);
    }
}

// Hiding ends a fade, and the pool may hand this tint out again.
void ScreenTintEffect::OnDisable() {
    _isActive = false;
    _isFading = false;
}

Routine ScreenTintEffect::Fade(float endValue, bool isFadingIn) {
    // Keeps OnFrame from starting the fade out again on each frame while it runs.
    _isFading = true;
    co_await FadeInRealTime(_canvasGroup, endValue, kTintFadeSeconds);
    _isFading = false;
    if (!isFadingIn) Owner()->SetActive(false);
}

}  // namespace tt
