#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core.h"

namespace tt {

class ClipPlayer;
class UI_MissionFillProgressController;

/// What the announcements of a daily mission's reward share.
class RewardIcon : public Component {
public:
    /// Announces a costume that the reward has completed.
    std::function<void()> OnGetDailyReward;

    void PlayAnimation() { PlayAnimationOneShot(animationName); }
    void PlayAnimationOneShot(std::string_view clip);

protected:
    /// Plays the reset clip, and calls off an animation that has yet to begin.
    void Rewind();
    void ScheduleAnimation();
    /// Announces a new costume, and empties its full bar for the next.
    void SettleReward();

    Ref<Object> objIcon;

private:
    bool isPlayWhenEnable = true;
    float delayTime = 1;
    Ref<ClipPlayer> thisAnimation;
    std::string animationName, resetAnimationName;

    RoutineHandle _waitingToPlay;

    TT_DESCRIBE(RewardIcon, Component, isPlayWhenEnable, objIcon, delayTime, thisAnimation, animationName,
                resetAnimationName, PlayAnimation, PlayAnimationOneShot)
};

/// Runs the DNA bar when the win panel opens.
class RewardProgressAnimationIcon : public RewardIcon {
public:
    /// For a second gain.
    void PlayAnimationAgain(float delay);
    void Animation();
    /// For the clip.
    void PopupReward();

protected:
    void OnEnable() override { PlayAnimationAgain(0); }

private:
    Ref<UI_MissionFillProgressController> missionFillProgressController;

    TT_DESCRIBE(RewardProgressAnimationIcon, RewardIcon, missionFillProgressController, PopupReward)
};

/// A reward without a bar.
class RewardAnimationIcon : public RewardIcon {
public:
    /// For the clip. The daily record is left to the next save.
    void PopupReward() { SettleReward(); }

protected:
    void OnEnable() override;

private:
    bool isUseForStaticIcon = false;  ///< Only shows objIcon while the token is held.

    TT_DESCRIBE(RewardAnimationIcon, RewardIcon, isUseForStaticIcon, PopupReward)
};

}  // namespace tt
