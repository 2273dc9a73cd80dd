#pragma once

#include "engine/core.h"

namespace tt {

class CanvasGroup;
class Image;

/// A darkness that closes in on one player's view. Once shown, its object stays active.
class HUD_Effect_ChasmActivated : public Component {
public:
    void Activated(bool isActivated, Color chasmColor);

private:
    void Fade(float endValue);

    Ref<CanvasGroup> canvasGroup;
    Ref<Image> imgChasmUpper;

    bool isActive = false;

    TT_DESCRIBE(HUD_Effect_ChasmActivated, Component, canvasGroup, imgChasmUpper)
};

}  // namespace tt
