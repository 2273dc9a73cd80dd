/*
 * Switches the split-screen overlay and gives each raw image its texture; this overload needs both
 * images set, even when isActive is false.
 */
#include "match/camera/ui_split_camera_display.h"

#include "engine/render/render_texture.h"
#include "engine/ui/raw_image.h"

namespace tt {

TT_REGISTER(UI_SplitCameraDisplay)

void UI_SplitCameraDisplay::SetActive(bool isActive, Ref<RenderTexture> firstTexture,
                                      Ref<RenderTexture> secondTexture) {
    SetActive(isActive);
    firstRawImage->texture = firstTexture;
    secondRawImage->texture = secondTexture;
}

}  // namespace tt
