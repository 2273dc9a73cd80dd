/*
 * Declares a roster button that is set up in two steps: SetAssigned for what the character allows,
 * then SetButtonState for how it stands in the current selection. Both keep their flags, so
 * UpdateButton can redraw the button from them without arguments. Sizes and places come from one
 * of two IrregularButtonStateData, and colours from _buttonColors and _tintedColors.
 */
#pragma once

#include <vector>

#include "engine/core.h"

namespace tt {

class Button;
class Image;
class Rect;

// Places one further image for a given state; a look can hold any number of these, none included.
struct ButtonImageData {
    Ref<Image> _buttonImage;
    Vec2 _imageSize;
    Vec2 _imagePosition;

    TT_RECORD(ButtonImageData, _buttonImage, _imageSize, _imagePosition)
};

/// The sizes and places of a roster button's pieces in one state.
struct IrregularButtonStateData {
    Vec2 _baseSize;
    Vec2 _imgSelectionIconSize;
    Vec2 _imgSelectionIconPosition;
    std::vector<ButtonImageData> _additionalImages;

    TT_RECORD(IrregularButtonStateData, _baseSize, _imgSelectionIconSize, _imgSelectionIconPosition, _additionalImages)
};

/// One portrait of the roster.
class CharacterSelectionButton : public Component {
public:
    void SetAssigned(bool isCharacterDataAvailable, bool isPlayerCanSelect, bool isUnlocked);
    // Applies the flags without storing them, so a later UpdateButton still goes by those from
    // SetAssigned.
    void UpdateAssignedStatus(bool isCharacterDataAvailable, bool isPlayerCanSelect, bool isUnlocked);
    // Its isUnlocked replaces the one that SetAssigned stored.
    void SetButtonState(bool isSelected, bool isUnlocked, bool isHighlighted, bool isPlayerHasToken);
    void UpdateButton();
    /// Takes effect with the next UpdateButton.
    void UpdateVariables(bool isTokenShownUp) { _isTokenShownUp = isTokenShownUp; }
    void InitiateColor();

    bool IsDominatorButton() const { return _isDominatorButton; }
    bool IsTokenShownUp() const { return _isTokenShownUp; }
    Ref<Button> SelectionButton() const { return _selectionButton; }
    Ref<Image> ImgSelectionIcon() const { return _imgSelectionIcon; }
    Ref<Image> ImgSelectionAnimation() const { return _imgSelectionAnimation; }
    Ref<Object> ImgLockedObject() const { return _imgLockedObject; }

    void Check(Problems& problems) const override;

private:
    // The order is the index into _buttonColors, so a change here has to be matched in the
    // configured list.
    enum ButtonColor { kNormal, kLocked, kUnselectable };

    void TintAssigned(bool isPlayerCanSelect, bool isUnlocked);
    void ApplyLook(const IrregularButtonStateData& look);

    bool _isDominatorButton = false;
    bool _isTokenShownUp = true;
    bool _isCharacterDataAvailable = false;
    // Starts as true, so that UpdateButton doesn't grey a button that has had no SetAssigned.
    bool _isPlayerCanSelect = true;
    bool _isUnlocked = false;
    bool _isSelected = false;
    bool _isHighlighted = false;
    bool _isPlayerHasToken = false;

    Ref<Rect> _baseRectTransform;
    Ref<Button> _selectionButton;
    Ref<Image> _imgSelectionIcon, _imgSelectionAnimation, _imgOutline, _imgDominatorCrown;
    Ref<Object> _highlightedIndicator, _imgLockedObject, _objToken, _objComingSoon;
    std::vector<Ref<Image>> _selectedIndicatorImgs;
    std::vector<Ref<Image>> _tintedImgs;
    std::vector<Color> _tintedColors;
    std::vector<IrregularButtonStateData> _buttonStateDatas;  ///< At rest, selected.
    std::vector<Color> _buttonColors;                         ///< By ButtonColor.

    TT_DESCRIBE(CharacterSelectionButton, Component, _isDominatorButton, _isTokenShownUp, _baseRectTransform,
                _selectionButton, _imgSelectionIcon, _imgSelectionAnimation, _imgOutline, _imgDominatorCrown,
                _highlightedIndicator, _imgLockedObject, _objToken, _objComingSoon, _selectedIndicatorImgs, _tintedImgs,
                _tintedColors, _buttonStateDatas, _buttonColors)
};

}  // namespace tt
