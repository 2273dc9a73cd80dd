/*
 * Fills in one reward button from the state of a daily mission. UpdateButton stores the numbers
 * and the reward type, and UpdateTexts then picks one of three looks from them: claimed, token or
 * DNA. The same component serves as a mission button, as an announcement after a match and on the
 * character selection, and its flags tell these apart. SetTxtColor runs UpdateTexts again from the
 * stored values, so it needs no new data.
 */
#include "menus/widgets/btn_irregular_updater.h"

#include <array>

#include "core/color_tint.h"
#include "core/config.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "menus/object_lists.h"

namespace tt {

TT_REGISTER(Btn_IrregularUpdater)

void Btn_IrregularUpdater::UpdateButton(bool isCollectedToday, Sprite icon, int currentCollected, int maxCollected,
                                        DailyRewardType type, std::function<void()> action) {
    _isCollectedToday = isCollectedToday;
    _currentCollected = currentCollected;
    _maxCollected = maxCollected;
    rewardType = type;
    if (_btn) {
        if (action) _btn->onClick.Add(this, std::move(action));
        // A reward already collected today can't be pressed again.
        _btn->interactable = !isCollectedToday;
    }
    UpdateVisual(icon);
    // The claimed picture is touched only if the indicator is in use, so SetUsedClaimedIndicator
    // has to come before UpdateButton.
    if (!_usedForIcon && _usedClaimedIndicator) _imgClaimed->SetActive(isCollectedToday);
    UpdateTexts();
}

void Btn_IrregularUpdater::UpdateTextColor(ActiveMissionType type) {
    const Color theme = ColorTint::Instance()->GetCurrentDailyMissionColor(type);
    if (type == ActiveMissionType::WorldDominion) {
        _txtToken->color = theme;
    } else {
        // ShowDna colours the count and the DNA picture but not these two texts, so they keep the
        // theme given here.
        ColorAll(std::array{_txtSpace, _txtMaxCollected}, theme);
    }
}

void Btn_IrregularUpdater::UpdateVisual(Sprite icon) { _icon->sprite = icon; }

void Btn_IrregularUpdater::AddActualProgress() { _txtCurrentCollected->text = std::to_string(_currentCollected); }

void Btn_IrregularUpdater::SetTxtColor(Color color) {
    _txtColor = color;
    ColorAll(std::array{_txtSpace, _txtMaxCollected}, color);
    UpdateTexts();
}

void Btn_IrregularUpdater::UpdateTexts() {
    // On the character selection this is false even for a collected reward, so the plain reward is
    // shown there. An announcement makes it true whether or not the reward counts as collected.
    const bool isWon = (_isCollectedToday || _usedForIcon) && !_usedOnCharacterSelection;
    // Only a collected mission button ends here. An announcement goes on to show its reward, with
    // isWon passed along as isAnnouncement.
    if (isWon && !_usedForIcon) return ShowClaimed();
    switch (rewardType) {
        case DailyRewardType::Token: return ShowToken(isWon);
        case DailyRewardType::Dna: return ShowDna(isWon);
    }
    Log::Error("Err::Can't find any type::{}::UpdateButton()", Owner()->Name());
}

void Btn_IrregularUpdater::ShowClaimed() {
    // Without the indicator the texts and the outline stay as they were.
    if (!_usedClaimedIndicator) return;
    _objTxtProgress->SetActive(false);
    _txtToken->Owner()->SetActive(false);
    _outline->color = _claimedColor;
}

void Btn_IrregularUpdater::ShowToken(bool isAnnouncement) {
    _objTxtProgress->SetActive(false);
    _txtToken->Owner()->SetActive(true);
    _txtToken->text = "AURA";
    _txtToken->color = _outline->color = Config::WHITE_AURA_COLOR;
    if (isAnnouncement && _animation) _animation->color = Config::WHITE_AURA_COLOR;
    // Made once and kept, so repeated updates don't pile up notices.
    if (_useNotif && !_notif) _notif = Instantiate(_notifPrefab, _trfNotif);
}

void Btn_IrregularUpdater::ShowDna(bool isAnnouncement) {
    const Color countColor = _tintColor.at(0);
    _txtToken->Owner()->SetActive(false);
    _objTxtProgress->SetActive(true);
    // With 3 collected, an announcement first shows 2, and AddActualProgress later writes the 3.
    // Outside an announcement the 3 appears at once.
    _txtCurrentCollected->text = std::to_string(isAnnouncement ? _currentCollected - 1 : _currentCollected);
    _txtMaxCollected->text = std::to_string(_maxCollected);
    _imgDna->color = _txtCurrentCollected->color = countColor;
    if (isAnnouncement && _animation) _animation->color = countColor;
    _outline->color = _tintColor.at(static_cast<int>(rewardType));
}

void Btn_IrregularUpdater::Check(Problems& problems) const {
    // ShowDna reads the list with at(), by reward type, so a list that is too short would throw
    // there.
    problems.Require(std::ssize(_tintColor) == kEnumCount<DailyRewardType>,
                     "needs a tintColor for each kind of reward");
    problems.Require(!_useNotif || (_notifPrefab && _trfNotif), "useNotif needs notifPrefab and trfNotif");
}

}  // namespace tt
