#pragma once

#include <vector>

#include "core/game_types.h"
#include "engine/core.h"

namespace tt {

// Components that decide whether a button can be pressed.

class Button;
class Image;
class Text;
class UI_CharacterSelection;

struct ColorUpdate {
    Color panel;
    Color content;

    TT_RECORD(ColorUpdate, panel, content)
};

/// Lets a button be pressed only while the shown costume can be played.
class Btn_CharacterDisabler : public Component {
protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetUsable(bool usable);

    Ref<UI_CharacterSelection> uiCharacterSelection;
    ColorUpdate disableColor, enableColorColor;
    Ref<Button> btnTarget;
    Ref<Image> imgPanel, imgIcon;
    std::vector<Ref<Image>> imgOutlines;
    Ref<Text> txtDesc;

    TT_DESCRIBE(Btn_CharacterDisabler, Component, uiCharacterSelection, disableColor, enableColorColor, btnTarget,
                imgPanel, imgIcon, imgOutlines, txtDesc)
};

/// Lets buttons be pressed only once a game mode is unlocked.
class Btn_UnlockDisabler : public Component {
protected:
    void OnCreate() override { LockUntilChecked(); }
    void OnEnable() override { LockUntilChecked(); }

private:
    void LockUntilChecked();
    void ApplyState();

    bool useGameMode = true;  ///< Without it the buttons stay locked.
    GameMode gameMode = GameMode::Mission;
    ColorUpdate disableColor, enableColorColor;
    std::vector<Ref<Object>> objEffectedWithLock, objEffectedWithUnlock;
    std::vector<Ref<Button>> btnTarget;
    Ref<Image> imgPanel, imgOutline, imgIcon;
    Ref<Text> txtDesc;

    TT_DESCRIBE(Btn_UnlockDisabler, Component, useGameMode, gameMode, disableColor, enableColorColor,
                objEffectedWithLock, objEffectedWithUnlock, btnTarget, imgPanel, imgOutline, imgIcon, txtDesc)
};

/// Swallows a second tap that follows the first too closely.
class Btn_ClickDelayHandler : public Component {
protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    static constexpr float _clickedDelay = 0.5f;

    void OnClicked();
    Routine Recover();

    Ref<Button> _button;
    bool isAlwaysInteractAble = true;
    bool isClicked = false;

    TT_DESCRIBE(Btn_ClickDelayHandler, Component, _button, isAlwaysInteractAble)
};

/// Lets a button be pressed only while this component is enabled.
class Btn_InteractableDisabler : public Component {
public:
    void SetActive(bool isActive) { Owner()->SetActive(isActive); }

protected:
    void OnEnable() override { SetInteractable(true); }
    void OnDisable() override { SetInteractable(false); }

private:
    void SetInteractable(bool interactable);

    Ref<Button> btn;

    TT_DESCRIBE(Btn_InteractableDisabler, Component, btn, SetActive)
};

/// Tells content at the start whether a way of playing is open. At present they all are.
class ButtonModeLocked : public Component {
public:
    enum class Mode { versus, mission, heroSecret, villainSecret };
    BOOST_DESCRIBE_NESTED_ENUM(Mode, versus, mission, heroSecret, villainSecret)

    static bool UnlockCheck(Mode /*mode*/) { return true; }

protected:
    void OnStart() override { (UnlockCheck(modeIndex) ? unlockedEvent : lockedEvent).Raise(); }

private:
    Mode modeIndex = Mode::versus;
    Event<> unlockedEvent;
    Event<> lockedEvent;

    TT_DESCRIBE(ButtonModeLocked, Component, modeIndex, unlockedEvent, lockedEvent)
};

/// Makes only the solid parts of a button's pictures take touches.
class IrregularShapeButton : public Component {
protected:
    void OnStart() override;

private:
    std::vector<Ref<Image>> _buttonImages;

    TT_DESCRIBE(IrregularShapeButton, Component, _buttonImages)
};

}  // namespace tt
