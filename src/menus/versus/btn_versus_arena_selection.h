#pragma once

#include <array>
#include <vector>

#include "engine/core.h"

namespace tt {

class Button;
class Graphic;
class Image;
class Rect;
class Text;

/// An arena button of UI_VersusArenaSelectController.
class Btn_VersusArenaSelection : public Component {
public:
    Ref<Button> SelectedButton() const { return _selectionButton; }
    bool IsSelected() const { return _isSelected; }
    void ToggleButton(bool isSelected);

private:
    Ref<Rect> _rctTrf;
    Ref<Button> _selectionButton;
    bool _isSelected = false;
    std::array<Color, 2> _tintColor;  ///< Of the images: normal, selected. The text and the outline take the other.
    Ref<Text> _tintedText;
    Ref<Graphic> _outline;
    std::vector<Ref<Image>> _tintedImages;
    std::vector<Ref<Object>> _selectedIndicators;
    std::array<Vec2, 2> _scaleSizeData;  ///< Normal, selected.

    TT_DESCRIBE(Btn_VersusArenaSelection, Component, _rctTrf, _selectionButton, _tintColor, _tintedText, _outline,
                _tintedImages, _selectedIndicators, _scaleSizeData)
};

}  // namespace tt
