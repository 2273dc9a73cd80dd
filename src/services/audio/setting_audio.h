#pragma once

#include "engine/core.h"
#include "engine/render/sprite.h"

namespace tt {

class Button;
class Image;
class Slider;

/// The slider and mute button of one volume level.
class SettingAudio : public Component {
public:
    /// Saves the level. Content wires it to the slider's release.
    void OnVolumeChange();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;

private:
    std::string_view Group() const { return isBGM ? "BGM" : "SFX"; }
    void Volume_OnValueChanged(float level);
    void BtnMute_OnClick();
    void ToggleMute();
    void ShowMuted(bool muted);

    bool isBGM = false;
    Ref<Slider> volume;
    Ref<Button> btnMute;
    Ref<Image> imgBtn;  ///< By default the image of the button's first child.
    Sprite sprMute;
    Sprite sprUnmute;
    bool isMuted = false;
    /// The last level above 0 that the player chose, which the mute button brings back when the slider is at 0, so
    /// that the icon, the slider and the stored level always agree.
    float _audibleLevel = 1;

    TT_DESCRIBE(SettingAudio, Component, isBGM, volume, btnMute, imgBtn, sprMute, sprUnmute, OnVolumeChange)
};

}  // namespace tt
