#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core.h"
#include "engine/render/sprite.h"

namespace tt {

class ClipPlayer;
class Image;
class Text;

/// A costume's place on the DNA bar, with how much of its DNA has been collected.
class CostumeReward : public Component {
public:
    /// It starts out waiting. Both counts run over all costumes.
    void Initialize(int currentProgress, int maxCurrentProgress, Sprite icon, Color color);
    /// Makes it the costume in progress, which shows the count before the latest gain until SetActualProgress.
    void SetActive();
    void SetActualProgress();
    void ReColor(Color color);

    void PlayAnimation() { PlayAnimationOneShot(_animationName); }
    void PlayAnimationOneShot(std::string_view clip);
    /// Plays the reward animation after so many seconds.
    void Delay(float seconds);

    void Check(Problems& problems) const override;

private:
    Ref<ClipPlayer> _animation;
    std::string _animationName, _resetAnimationName;
    Ref<Image> _imgIcon;
    std::vector<Color> _tintColor;  ///< In progress, waiting.
    Ref<Image> _dnaIcon;
    Ref<Text> _txtCurrentProgress, _txtSpace, _txtMaxProgress;

    int _maxCurrentProgress = 0;
    int _currentProgress = 0;

    TT_DESCRIBE(CostumeReward, Component, _animation, _animationName, _resetAnimationName, _imgIcon, _tintColor,
                _dnaIcon, _txtCurrentProgress, _txtSpace, _txtMaxProgress, SetActualProgress, ReColor, PlayAnimation,
                PlayAnimationOneShot, Delay)
};

}  // namespace tt
