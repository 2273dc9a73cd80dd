#include "services/audio/ui_sfx_manager.h"

#include "data/state/runtime_data.h"

namespace tt {
namespace {

constexpr float kMusicFloor = -40;
constexpr float kSoundFloor = -35;
constexpr float kFightersAboveSounds = 5;

Ref<UISfxManager>& Registered() { return World::Local<Ref<UISfxManager>>(); }

// Not clamped: a muted group is set to a level far below 0, which is stored as 0.
float DecibelsAt(Vec2 range, float level) { return LerpUnclamped(range.x, range.y, level); }
/// A muted group lies far below the floor: it is stored as level 0, for a level runs from 0 to 1.
float LevelOf(std::string_view parameter, Vec2 range) {
    return Clamp01((Mixer::Decibels(parameter).value_or(0) - range.x) / (range.y - range.x));
}

/// A level, not decibels: so far below the floor that the group is silent.
constexpr float kSilentLevel = -80;

}  // namespace

TT_REGISTER(UISfxManager)

Ref<UISfxManager> UISfxManager::Instance() { return Registered(); }

void UISfxManager::OnCreate() {
    Character_Audio::OnCreate();
    if (Registered()) {
        Destroy(Owner());
        return;
    }
    Registered() = this;
    Scenes::KeepAcrossScenes(Owner());
    bgmBaseVolume = {kMusicFloor, Mixer::Decibels("BGMVolume").value_or(0)};
    sfxBaseVolume = {kSoundFloor, Mixer::Decibels("SFXVolume").value_or(0)};
}

void UISfxManager::OnStart() {
    const Ref<RuntimeData> saveData = RuntimeData::Instance();
    if (!saveData || Registered() != this) return;
    SetVolume("BGM", saveData->BgmCurrentVolume());
    SetVolume("SFX", saveData->SfxCurrentVolume());
}

void UISfxManager::SetVolume(std::string_view name, float value) {
    // A slider at 0 shows the group muted, and a muted group is stored as 0: both mean silence, not the floor.
    if (value <= 0) value = kSilentLevel;
    if (name == "BGM") {
        Mixer::SetDecibels("BGMVolume", DecibelsAt(bgmBaseVolume, value));
    } else if (name == "SFX") {
        const float decibels = DecibelsAt(sfxBaseVolume, value);
        Mixer::SetDecibels("SFXVolume", decibels);
        Mixer::SetDecibels("CharacterVolume", decibels + kFightersAboveSounds);
    }
}

void UISfxManager::SaveVolume(std::string_view name) {
    const Ref<RuntimeData> saveData = RuntimeData::Instance();
    if (name == "BGM") {
        saveData->SetBgmCurrentVolume(LevelOf("BGMVolume", bgmBaseVolume));
    } else if (name == "SFX") {
        saveData->SetSfxCurrentVolume(LevelOf("SFXVolume", sfxBaseVolume));
    }
    saveData->SaveVolume();
}

}  // namespace tt
