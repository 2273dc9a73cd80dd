#pragma once

#include "engine/core.h"

#include <vector>

namespace tt {

class SpriteRenderer;

/// A sprite and its opacity at full strength.
struct BackgroundSpriteData {
    Ref<SpriteRenderer> renderer;
    float alphaValue = 1;

    void SetAlphaPercentage(float alphaPercentage) const;
};

/// Fades its sprites in, holds, fades them out and switches itself off. The fades take real time, the hold game time.
class BackgroundVisualEffect : public Component {
public:
    /// Ignored while it is running.
    void Initiate(float activeDuration);
    void ToggleSprite(bool isActivated);
    void InitiateBackgroundSpriteData();
    float EffectAlpha() const { return _effectAlpha; }
    void SetEffectAlpha(float alpha);

protected:
    void OnCreate() override { InitiateBackgroundSpriteData(); }
    void OnFrame() override;
    void OnDisable() override;

private:
    Routine Fade(bool isActivated);

    float _fadeInDuration = 0.2f;
    float _fadeOutDuration = 0.3f;

    bool _isActive = false;
    RoutineHandle _fade;
    float _effectAlpha = 1;
    float _activeTimer = 0;
    std::vector<BackgroundSpriteData> _backgroundSpriteDatas;

    TT_DESCRIBE(BackgroundVisualEffect, Component, _fadeInDuration, _fadeOutDuration)
};

}  // namespace tt
