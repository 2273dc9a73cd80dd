/*
 * Shows one stage of the map as a button, with a badge for its prize. Content fills in the
 * described fields: objects to switch for each state, and a variant and a size for each kind of
 * stage. The stage itself arrives at run time through SetStageInfo, which redraws the button from
 * those fields.
 */
#pragma once

#include <string_view>
#include <vector>

#include "engine/core.h"

namespace tt {

class Button;
class Graphic;
class Image;
class Rect;
class StageInfo;
class Text;

/// The badge of a stage that still has something to give.
class RewardNotification : public Component {
public:
    void SetActive(bool isActive) { objActive->SetActive(isActive); }
    // Colours the images whose flag is set, even when the badge is being hidden, and leaves the
    // others as they are.
    void SetActive(bool isActive, Color color, bool isChangeContainerColor, bool isChangeIconColor);

private:
    Ref<Object> objActive;
    Ref<Image> imgContainer;
    Ref<Image> imgIcon;

    TT_DESCRIBE(RewardNotification, Component, objActive, imgContainer, imgIcon)
};

/// One stage on the map: locked, open or cleared, in the look of its kind.
class Btn_StageSelection : public Component {
public:
    struct StageButtonColor {
        Color _mainColor;
        Color _sideColor;  ///< Once the stage is cleared.

        Color For(bool isCleared) const { return isCleared ? _sideColor : _mainColor; }

        TT_RECORD(StageButtonColor, _mainColor, _sideColor)
    };

    // One look: the objects to show, and three groups of graphics, each with its own pair of
    // colours.
    struct StageButtonVariant {
        std::vector<Ref<Object>> _visuals;
        std::vector<Ref<Graphic>> _maskableOutlines, _maskableOverlays, _maskableSigns;
        StageButtonColor _outlineColor, _overlayColor, _signColor;

        TT_RECORD(StageButtonVariant, _visuals, _maskableOutlines, _maskableOverlays, _maskableSigns, _outlineColor,
                  _overlayColor, _signColor)
    };

    Ref<Button> StageButton() const { return _stageButton; }
    // Redraws at once; a null stage leaves the last look in place.
    void SetStageInfo(Ref<StageInfo> stageInfo);
    // To be called again when the stage's status changes, since the button does not watch it.
    void UpdateStageInfo();
    // The label lasts until the next UpdateStageInfo, which writes the short name or, for kinds
    // other than Normal, nothing.
    void SetText(std::string_view label);

    void Check(Problems& problems) const override;

private:
    void Tint(const StageButtonVariant& variant, bool isCleared);

    Ref<Button> _stageButton;
    Ref<Rect> _rectTransform;
    Ref<RewardNotification> _rewardNotification;
    Ref<StageInfo> _currentStageInfo;
    std::vector<Ref<Text>> _bottonTexts;
    std::vector<Ref<Object>> _lockedBase, _unlockedBase;
    // By UIStageType.
    std::vector<StageButtonVariant> _lockedDisplayVariants, _unlockedDisplayVariants;
    // Also by UIStageType, for open stages; locked ones of every kind share _lockedSize.
    std::vector<Vec2> _sizeVariants;
    Vec2 _lockedSize;
    std::vector<Ref<Image>> _tintImages;
    std::vector<Ref<Object>> _stageClearedIndicators, _stageUnclearedIndicators;
    Color _stageClearedTintColor;

    TT_DESCRIBE(Btn_StageSelection, Component, _stageButton, _rectTransform, _rewardNotification, _bottonTexts,
                _lockedBase, _unlockedBase, _lockedDisplayVariants, _unlockedDisplayVariants, _sizeVariants,
                _lockedSize, _tintImages, _stageClearedIndicators, _stageUnclearedIndicators, _stageClearedTintColor)
};

}  // namespace tt
