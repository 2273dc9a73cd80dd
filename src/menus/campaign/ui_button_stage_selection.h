#pragma once

#include <string_view>
#include <vector>

#include "engine/core.h"
#include "engine/render/sprite.h"

namespace tt {

class Animator;
class Image;
class Text;

/// A stage button in the shape of a card, which its owner fills in piece by piece.
class UI_ButtonStageSelection : public Component {
public:
    void ActivateAnimation();
    void SetStageName(std::string_view name);
    /// Numbers from 90 up are the special stages "S0", "S1" and so on.
    void SetStageNumber(int number);
    void SetIcon(Sprite iconBG, Sprite iconCharacter);
    void LockedUI(bool isOn);
    /// Colours the line to the next stage.
    void ImgConnection(Color color);
    void MissionSetLevel(int level);

private:
    void ColorNumber(Color color);

    Ref<Animator> anim;
    Ref<Object> locked;
    Ref<Text> txtStage, txtStageNumber, txtStageName;
    Ref<Image> iconStage, imgIconCharacter, imgStageNameContainer, imgConnection;
    std::vector<Ref<Image>> imgBorder;
    std::vector<Color> colorsCode;                            ///< Open, locked, boss, special.
    std::vector<Color> colorsText;                            ///< Plain, stressed.
    std::vector<Color> colorsIcon, colorsStageNameContainer;  ///< Open, locked.
    std::vector<Color> levelDangerColors;                     ///< From level 1.
    bool isSpecialStage = false;
    bool isUnlocked = false;

    TT_DESCRIBE(UI_ButtonStageSelection, Component, anim, locked, txtStage, txtStageNumber, txtStageName, iconStage,
                imgIconCharacter, imgStageNameContainer, imgConnection, imgBorder, colorsCode, colorsText, colorsIcon,
                colorsStageNameContainer, levelDangerColors, isSpecialStage, isUnlocked, ActivateAnimation,
                SetStageName, SetStageNumber, LockedUI, MissionSetLevel)
};

/// Marks an object that tells how a stage is unlocked.
class StageUnlockData : public Component {
    TT_DESCRIBE(StageUnlockData, Component)
};

}  // namespace tt
