#pragma once

#include "characters/units/hit.h"
#include "engine/core.h"
#include "engine/input/input.h"

// For test scenes only, such as scenes/dev/aids.

namespace tt {

class Camera;
class CharacterMainController;
class Joystick;
class PlayerController;
class Text;
class UnitBase;

class FrameRateCounter : public Component {
protected:
    void OnFrame() override;

private:
    Ref<Text> _fpsUiText;
    float _deltaTime = 0;  ///< Smoothed seconds of game time.

    TT_DESCRIBE(FrameRateCounter, Component, _fpsUiText)
};

/// P saves what the main camera sees, without a background, below the working folder.
class TakeScreenShot : public Component {
public:
    static void TakeTransparentScreenshot(Ref<Camera> cam, int width, int height, const std::string& savePath);

protected:
    void OnFrame() override;

    TT_DESCRIBE(TakeScreenShot, Component)
};

/// K hits one fighter.
class CharacterDebugTool : public Component {
public:
    void GiveHit();

protected:
    void OnFrame() override;

private:
    Ref<CharacterMainController> character;
    Hit hitClass;

    TT_DESCRIBE(CharacterDebugTool, Component, character, hitClass, GiveHit)
};

/// H hits a list of units.
class ForceCharacterToHitted : public Component {
protected:
    void OnFrame() override;

private:
    std::vector<Ref<UnitBase>> player;
    Hit hit;

    TT_DESCRIBE(ForceCharacterToHitted, Component, player, hit)
};

/// Keeps the stick and its controller within a debugger's reach.
class DebugJoyStick : public Component {
public:
    Ref<Joystick> joyStick;
    Ref<PlayerController> playerController;

    static Ref<DebugJoyStick> Instance();

protected:
    void OnCreate() override;
    void OnStart() override;

    TT_DESCRIBE(DebugJoyStick, Component, joyStick)
};

/// Logs what lies under the pointer while it is held.
class PreventRaycastFromUI : public Component {
protected:
    void OnFrame() override;

private:
    FingerId fingerID = 0;

    TT_DESCRIBE(PreventRaycastFromUI, Component)
};

}  // namespace tt
