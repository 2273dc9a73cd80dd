/*
 * Paints a roster button in two passes. SetAssigned stores what the character allows and applies
 * the base colours, visibility and tints; SetButtonState stores the selection, highlight and token
 * flags and has UpdateButton refresh the icon, the token and the look for rest or selection.
 * UpdateButton also reads flags from SetAssigned, so that call belongs first.
 */
#include "menus/selection/character_selection_button.h"

#include <array>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect.h"
#include "menus/object_lists.h"

namespace tt {

TT_REGISTER(CharacterSelectionButton)

namespace {

void Place(Ref<Image> image, Vec2 size, Vec2 position) {
    const Ref<Rect> rect = image->Get<Rect>();
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
}

}  // namespace

void CharacterSelectionButton::SetAssigned(bool isCharacterDataAvailable, bool isPlayerCanSelect, bool isUnlocked) {
    _isCharacterDataAvailable = isCharacterDataAvailable;
    _isPlayerCanSelect = isPlayerCanSelect;
    _isUnlocked = isUnlocked;
    UpdateAssignedStatus(isCharacterDataAvailable, isPlayerCanSelect, isUnlocked);
}

void CharacterSelectionButton::UpdateAssignedStatus(bool isCharacterDataAvailable, bool isPlayerCanSelect,
                                                    bool isUnlocked) {
    // Lays down the base colours first, since the tints below change only some of the images.
    InitiateColor();
    _selectionButton->SetEnabled(isPlayerCanSelect);
    _objComingSoon->SetActive(!isCharacterDataAvailable && !isPlayerCanSelect);
    _imgOutline->Owner()->SetActive(isCharacterDataAvailable);
    _imgLockedObject->SetActive(!isUnlocked);
    _imgDominatorCrown->Owner()->SetActive(_isDominatorButton);
    if (isCharacterDataAvailable) TintAssigned(isPlayerCanSelect, isUnlocked);
    // Gives a selectable Dominator button its base colours back, over any tint that TintAssigned
    // put on images in _tintedImgs.
    if (isPlayerCanSelect && _isDominatorButton) InitiateColor();
}

void CharacterSelectionButton::TintAssigned(bool isPlayerCanSelect, bool isUnlocked) {
    // Needs an Image on the lock object: past the early return its colour is set without a test.
    const Ref<Image> lock = _imgLockedObject->Get<Image>();
    if (!isPlayerCanSelect)
        return ColorAll(std::array{lock, _imgOutline, _imgDominatorCrown}, _buttonColors.at(kUnselectable));
    lock->color = _buttonColors.at(kNormal);
    // An unlocked Dominator button is passed over, so its outline stays as it was.
    if (!isUnlocked || !_isDominatorButton) _imgOutline->color = _buttonColors.at(kNormal);
    if (!isUnlocked) _imgSelectionIcon->color = _buttonColors.at(kLocked);
}

void CharacterSelectionButton::SetButtonState(bool isSelected, bool isUnlocked, bool isHighlighted,
                                              bool isPlayerHasToken) {
    _isSelected = isSelected;
    _isUnlocked = isUnlocked;
    _isHighlighted = isHighlighted;
    _isPlayerHasToken = isPlayerHasToken;
    UpdateButton();
}

void CharacterSelectionButton::UpdateButton() {
    // A character without data shows no lock here, even if it isn't unlocked.
    _imgLockedObject->SetActive(_isCharacterDataAvailable && !_isUnlocked);
    // A button that can't be selected still keeps its normal colour while it is both selected and
    // unlocked; selected but locked, it is greyed.
    const bool isGreyedOut = !_isPlayerCanSelect && !(_isSelected && _isUnlocked);
    _imgSelectionIcon->color = _buttonColors.at(isGreyedOut ? kUnselectable : _isUnlocked ? kNormal : kLocked);
    if (_isDominatorButton) _objToken->SetActive(_isPlayerHasToken && _isTokenShownUp);
    ApplyLook(_buttonStateDatas.at(_isSelected ? 1 : 0));
    for (const Ref<Image> indicator : _selectedIndicatorImgs) {
        indicator->Owner()->SetActive(_isSelected);
        indicator->fillAmount = 1;
    }
    _highlightedIndicator->SetActive(_isHighlighted);
}

void CharacterSelectionButton::ApplyLook(const IrregularButtonStateData& look) {
    _baseRectTransform->SetSizeDelta(look._baseSize);
    Place(_imgSelectionIcon, look._imgSelectionIconSize, look._imgSelectionIconPosition);
    for (const ButtonImageData& extra : look._additionalImages)
        Place(extra._buttonImage, extra._imageSize, extra._imagePosition);
}

void CharacterSelectionButton::InitiateColor() {
    // Pairs images and colours by index, so _tintedColors needs at least as many entries as
    // _tintedImgs; Check asks for equal sizes.
    for (std::size_t i = 0; i < _tintedImgs.size(); ++i) _tintedImgs[i]->color = _tintedColors.at(i);
}

void CharacterSelectionButton::Check(Problems& problems) const {
    problems.Require(_buttonStateDatas.size() == 2, "needs two looks: at rest and selected");
    problems.Require(_buttonColors.size() == 3, "needs three colours: normal, locked and not selectable");
    problems.Require(_tintedColors.size() == _tintedImgs.size(), "needs a colour for each of its tintedImgs");
}

}  // namespace tt
