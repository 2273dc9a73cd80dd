#pragma once

#include "engine/core.h"

namespace tt {

class RawImage;
class RenderTexture;

/// What lies over a split screen. The raw images are only for rigs that draw into textures.
class UI_SplitCameraDisplay : public Component {
public:
    void SetActive(bool isActive) { objActive->SetActive(isActive); }
    void SetActive(bool isActive, Ref<RenderTexture> firstTexture, Ref<RenderTexture> secondTexture);

private:
    Ref<Object> objActive;
    Ref<RawImage> firstRawImage;
    Ref<RawImage> secondRawImage;

    TT_DESCRIBE(UI_SplitCameraDisplay, Component, objActive, firstRawImage, secondRawImage)
};

}  // namespace tt
