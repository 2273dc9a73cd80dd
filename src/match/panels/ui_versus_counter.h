#pragma once

#include <array>

#include "engine/core.h"
#include "engine/render/sprite.h"

namespace tt {

class Image;
class Text;
struct VersusContainer;

/// A versus slot's name, wins and losses, as they stand when it is enabled.
class UI_VersusCounter : public Component {
public:
    void UpdateCounter();

protected:
    void OnEnable() override { UpdateCounter(); }
    const VersusContainer& Slot() const;

private:
    int playerIndex = 0;
    Ref<Text> txtName;
    Ref<Text> txtWin;
    Ref<Text> txtLose;

    TT_DESCRIBE(UI_VersusCounter, Component, playerIndex, txtName, txtWin, txtLose)
};

/// Adds the logo of the slot's character, or its picture if it has none, and how the duel went for it.
class UI_VersusDetail : public UI_VersusCounter {
public:
    void UpdateDetail();

protected:
    void OnEnable() override;

private:
    std::array<Sprite, 2> resultSprite;  ///< Lost, and won.
    Ref<Image> imgDinoTitleGlow;
    Ref<Image> imgDinoTitle;
    Ref<Image> imgResult;

    TT_DESCRIBE(UI_VersusDetail, UI_VersusCounter, resultSprite, imgDinoTitleGlow, imgDinoTitle, imgResult)
};

}  // namespace tt
