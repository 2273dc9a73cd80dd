/*
 * Drives a fade in, a hold and a fade out as one cycle. Initiate sets the hold time and starts the
 * first fade, OnFrame counts the hold once that fade is over and then starts the second, and the
 * end of that one switches the object off.
 */
#include "stage/effects/background_visual_effect.h"

#include "engine/render/sprite_renderer.h"

namespace tt {

TT_REGISTER(BackgroundVisualEffect)

void BackgroundSpriteData::SetAlphaPercentage(float alphaPercentage) const {
    // A sprite recorded at 0.8 stands at 0.4 when the effect is at 0.5.
    renderer->SetAlpha(alphaValue * alphaPercentage);
}

void BackgroundVisualEffect::InitiateBackgroundSpriteData() {
    _backgroundSpriteDatas.clear();
    for (const Ref<SpriteRenderer>& renderer : Owner()->GetAllInChildren<SpriteRenderer>()) {
        _backgroundSpriteDatas.push_back({renderer, renderer->color.a});
    }
}

void BackgroundVisualEffect::SetEffectAlpha(float alpha) {
    _effectAlpha = alpha;
    for (const BackgroundSpriteData& sprite : _backgroundSpriteDatas) sprite.SetAlphaPercentage(alpha);
}

void BackgroundVisualEffect::Initiate(float activeDuration) {
    if (_isActive) return;
    _activeTimer = activeDuration;
    ToggleSprite(true);
}

void BackgroundVisualEffect::ToggleSprite(bool isActivated) {
    if (!isActivated && !_isActive) return;
    if (isActivated) Owner()->SetActive(true);
    if (!Owner()->IsActive()) return SetEffectAlpha(isActivated ? 1 : 0);

    _isActive = true;
    // Two fades would both write the opacity, so the old one ends first.
    _fade.Stop();
    _fade = Start(Fade(isActivated));
}

Routine BackgroundVisualEffect::Fade(bool isActivated) {
    const float duration = isActivated ? _fadeInDuration : _fadeOutDuration;
    const float end = isActivated ? 1 : 0;
    for (float elapsed = 0; elapsed < duration; elapsed += Time::UnscaledDelta()) {
        SetEffectAlpha(Lerp(1 - end, end, elapsed / duration));
        co_await RealSeconds(0);
    }
    // The loop stops short of the end value, and with a duration of 0 it never runs.
    SetEffectAlpha(end);
    if (!isActivated) Owner()->SetActive(false);
}

void BackgroundVisualEffect::OnFrame() {
    if (!_isActive || _fade.IsRunning()) return;
    if (_activeTimer > 0) {
        _activeTimer -= Time::Delta();
    } else {
        ToggleSprite(false);
    }
}

void BackgroundVisualEffect::OnDisable() {
    // However it was switched off, the pool's next user must find it idle.
    _isActive = false;
    _fade.Stop();
}

}  // namespace tt
