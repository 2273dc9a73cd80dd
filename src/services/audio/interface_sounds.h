#pragma once

#include "engine/core.h"

#include <string>

// Small components that give screens their sounds. Without the interface sound player they are silent.

namespace tt {

class ReviveSystem;

/// For the events of interface clips.
class SfxAnimatorEvent : public Component {
public:
    void PlaySfx(std::string_view audioName);
    void PlayLoopSfx(std::string_view audioName);
    void StopAllLoopSfx(float delay);

    TT_DESCRIBE(SfxAnimatorEvent, Component, PlaySfx, PlayLoopSfx, StopAllLoopSfx)
};

/// The click of the button on the same object.
class SfxButtonListener : public Component {
public:
    virtual void ButtonOnClickSfx();

protected:
    void OnStart() override;

private:
    bool isStartButton = false;
    bool isAlwaysInteractAble = true;

    TT_DESCRIBE(SfxButtonListener, Component, isStartButton, isAlwaysInteractAble, ButtonOnClickSfx)
};

class SfxPlayOnEnable : public Component {
public:
    void Check(Problems& problems) const override;

protected:
    void OnEnable() override { PlayIf(playOnEnable); }
    void OnDisable() override { PlayIf(playOnDisable); }

private:
    void PlayIf(bool isWanted) const;

    std::string playAudioName;
    bool playOnEnable = true;
    bool playOnDisable = false;

    TT_DESCRIBE(SfxPlayOnEnable, Component, playAudioName, playOnEnable, playOnDisable)
};

/// The revive countdown, from the table on the same object.
class SFX_PanelRevive : public Component {
protected:
    /// Its start would be too late: the first offer opens in the frame that wakes this object.
    void OnCreate() override;

private:
    Ref<ReviveSystem> reviveSystem;

    TT_DESCRIBE(SFX_PanelRevive, Component, reviveSystem)
};

}  // namespace tt
