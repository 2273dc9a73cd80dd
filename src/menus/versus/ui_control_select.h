#pragma once

#include <string>

#include "engine/core.h"

namespace tt {

class ClipPlayer;
class Image;
class Text;

/// Says whether a person or the computer controls a versus slot, and records the slot's pick.
class UI_ControlSelect : public Component {
public:
    int PlayerIndex() const { return playerIndex; }

    void OnBtnControlSelectClicked();
    // For the flip clips.
    void AnimationFinished() { isAnimationDone = true; }
    void UpdatePanel();

    void OnSideCharacterIndexChanged(int index);
    void OnSideCharacterCostumeIndexChanged(int index);

protected:
    void OnEnable() override;
    void OnFrame() override;

private:
    Color SlotColor() const;

    int playerIndex = 0;  ///< The slot: 0 or 1.
    Ref<Text> txtTitle;
    Ref<Image> imgPanel, imgIcon;
    bool isLock = true;  ///< Set whenever it is shown; only a clip can clear it.
    float delayToIdle = 3;
    Ref<ClipPlayer> thisAnimation;
    std::string idleAnimationTitle, playerAnimationTitle, cpuAnimationTitle;
    bool isAnimationDone = true;
    bool idleIsDone = true;

    TT_DESCRIBE(UI_ControlSelect, Component, playerIndex, txtTitle, imgPanel, imgIcon, isLock, delayToIdle,
                thisAnimation, idleAnimationTitle, playerAnimationTitle, cpuAnimationTitle, OnBtnControlSelectClicked,
                AnimationFinished, UpdatePanel)
};

}  // namespace tt
