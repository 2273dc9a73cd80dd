#pragma once

#include "engine/core.h"

namespace tt {

class CanvasGroup;
class Image;

/// A wash of colour that fades in and out on real time, holds on game time, and then hides itself.
class ScreenTintEffect : public Component {
public:
    /// Ignored while it runs. The last two are the alphas that the fades reach.
    void Initiate(Color tintColor, float activeDuration, float fadeInDuration, float fadeOutDuration);
    void ToggleTint(bool isActivated);

protected:
    void OnFrame() override;
    void OnDisable() override;

private:
    Routine Fade(float endValue, bool isFadingIn);

    Ref<CanvasGroup> _canvasGroup;
    Ref<Image> _tintImage;

    bool _isActive = false;
    bool _isFading = false;
    float _activeTimer = 0;
    float _fadeInDuration = 1;
    float _fadeOutDuration = 0;

    TT_DESCRIBE(ScreenTintEffect, Component, _canvasGroup, _tintImage)
};

}  // namespace tt
