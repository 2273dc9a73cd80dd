#include "services/audio/setting_audio.h"

#include "data/state/runtime_data.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "services/audio/ui_sfx_manager.h"

namespace tt {
namespace {

/// A level, not decibels: so far below the floor that the group is silent.
constexpr float kMutedLevel = -80;

}  // namespace

TT_REGISTER(SettingAudio)

void SettingAudio::OnCreate() {
    if (!imgBtn) imgBtn = btnMute->Owner()->Child(0)->Get<Image>();
}

void SettingAudio::OnEnable() {
    const Ref<RuntimeData> saveData = RuntimeData::Instance();
    volume->SetValue(isBGM ? saveData->BgmCurrentVolume() : saveData->SfxCurrentVolume());
    if (volume->Value() > 0) _audibleLevel = volume->Value();
    ShowMuted(volume->Value() <= 0);
}

void SettingAudio::OnStart() {
    btnMute->onClick.Add(this, &SettingAudio::BtnMute_OnClick);
    volume->onValueChanged.Add(this, &SettingAudio::Volume_OnValueChanged);
}

void SettingAudio::OnVolumeChange() {
    if (volume->Value() > 0) _audibleLevel = volume->Value();
    UISfxManager::Instance()->Play("Click");
    UISfxManager::Instance()->SaveVolume(Group());
}

void SettingAudio::Volume_OnValueChanged(float level) {
    UISfxManager::Instance()->SetVolume(Group(), level);
    if (level <= 0 || isMuted) ToggleMute();
}

// Saved here, because a call wired in content would come first and save the level from before the press.
void SettingAudio::BtnMute_OnClick() {
    ToggleMute();
    UISfxManager::Instance()->SaveVolume(Group());
}

void SettingAudio::ToggleMute() {
    const Ref<UISfxManager> uiSfxManager = UISfxManager::Instance();
    ShowMuted(!isMuted);
    if (isMuted) {
        if (volume->Value() > 0) _audibleLevel = volume->Value();
        uiSfxManager->SetVolume(Group(), kMutedLevel);
        volume->SetValueWithoutNotify(0);
    } else {
        // Unmuted at 0 would be a group that sounds while its slider says it is silent.
        if (volume->Value() <= 0) volume->SetValueWithoutNotify(_audibleLevel);
        uiSfxManager->SetVolume(Group(), volume->Value());
        uiSfxManager->Play("Click");
    }
}

void SettingAudio::ShowMuted(bool muted) {
    isMuted = muted;
    imgBtn->sprite = muted ? sprMute : sprUnmute;
}

}  // namespace tt
