#pragma once

#include <vector>

#include "engine/core.h"
#include "engine/render/sprite.h"

namespace tt {

class Image;

/// A button that clears part of the interface away, and brings it back.
class Menu_HideShowUI : public Component {
public:
    void Hide();

private:
    Ref<Image> imgHide;
    Sprite spriteHide;  ///< While the objects are hidden.
    Sprite spriteShow;
    std::vector<Ref<Object>> uiToHide;
    bool isHide = false;

    TT_DESCRIBE(Menu_HideShowUI, Component, imgHide, spriteHide, spriteShow, uiToHide, Hide)
};

}  // namespace tt
