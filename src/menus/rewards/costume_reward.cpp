/*
 * Shows a costume's goal as an icon, a count and a maximum, and plays its clips. Initialize puts
 * the marker in its waiting look and has to come before SetActive, since it sets the icon tint and
 * text colours that SetActive then overrides. SetActualProgress later replaces the held-back count
 * with the stored one.
 */
#include "menus/rewards/costume_reward.h"

#include "core/config.h"
#include "core/utils/object_utils.h"
#include "engine/animation/clip_player.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace tt {

TT_REGISTER(CostumeReward)

void CostumeReward::Initialize(int currentProgress, int maxCurrentProgress, Sprite icon, Color color) {
    _currentProgress = currentProgress;
    _maxCurrentProgress = maxCurrentProgress;
    _imgIcon->sprite = icon;
    _imgIcon->color = _tintColor.at(1);
    PlayAnimationOneShot(_resetAnimationName);
    // Caps the count at this marker's goal: a count of 12 reads 10 on a marker for 10, and 12 on
    // one for 15.
    _txtCurrentProgress->text = std::to_string(std::min(currentProgress, maxCurrentProgress));
    _txtMaxProgress->text = std::to_string(maxCurrentProgress);
    ReColor(color);
}

void CostumeReward::SetActive() {
    _imgIcon->color = _tintColor.at(0);
    _dnaIcon->color = _txtCurrentProgress->color = Config::GOLD_COLOR;
    _txtCurrentProgress->text = std::to_string(_currentProgress - 1);
}

void CostumeReward::SetActualProgress() { _txtCurrentProgress->text = std::to_string(_currentProgress); }

void CostumeReward::ReColor(Color color) {
    _dnaIcon->color = _txtCurrentProgress->color = _txtSpace->color = _txtMaxProgress->color = color;
}

void CostumeReward::PlayAnimationOneShot(std::string_view clip) { _animation->Play(clip); }

void CostumeReward::Delay(float seconds) {
    Start(DelayUtils::Delay(seconds, [this] { PlayAnimation(); }));
}

void CostumeReward::Check(Problems& problems) const {
    problems.Require(_tintColor.size() == 2, "needs two tintColors: in progress and waiting");
}

}  // namespace tt
