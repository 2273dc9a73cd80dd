#pragma once

#include "services/audio/character_audio.h"

namespace tt {

/// The sounds of the interface, for the whole run. It also turns the player's volume levels into decibels.
class UISfxManager : public Character_Audio {
public:
    static Ref<UISfxManager> Instance();

    /// `name` is "BGM" or "SFX". Level 1 is the group's starting volume and level 0 its floor.
    void SetVolume(std::string_view name, float value);
    /// Stores the level that the mixer is at.
    void SaveVolume(std::string_view name);

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    Vec2 bgmBaseVolume;  ///< Floor and top, in decibels.
    Vec2 sfxBaseVolume;

    TT_DESCRIBE(UISfxManager, Character_Audio)
};

}  // namespace tt
