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
    ShowMuted(volume->Value() <= 0);
}

void SettingAudio::OnStart() {
    btnMute->onClick.Add(this, &SettingAudio::BtnMute_OnClick);
    volume->onValueChanged.Add(this, &SettingAudio::Volume_OnValueChanged);
}

void SettingAudio::OnVolumeChange() {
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
        uiSfxManager->SetVolume(Group(), kMutedLevel);
        volume->SetValueWithoutNotify(0);
    } else {
        uiSfxManager->SetVolume(Group(), volume->Value());
        uiSfxManager->Play("Click");
    }
}

void SettingAudio::ShowMuted(bool muted) {
    isMuted = muted;
    imgBtn->sprite = muted ? sprMute : sprUnmute;
}

}  // namespace tt
