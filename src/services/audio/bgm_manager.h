#pragma once

#include "core/singleton.h"
#include "engine/audio/audio_source.h"

#include <vector>

namespace tt {

/// Chooses the music by scene, arena and kind of section, for the whole run.
class BGMManager : public AppSingleton<BGMManager> {
public:
    Ref<AudioSource> source;

    /// Set ahead of a match, so that it opens with the duel track.
    bool IsVersus() const { return isVersus; }
    void SetIsVersus(bool versus) { isVersus = versus; }

    // Each leaves the music alone when its kind is playing already.
    void PlayVersusOnSection();
    void PlayCampaignOnSection();
    void PlaySpecialOnSection();

    SoundClip PickArenaClip() const;
    void PlayBGM(SoundClip clip);
    SoundClip GetWinArenaClip() const;
    SoundClip GetLoseArenaClip() const { return lose; }

    void Check(Problems& problems) const override;

protected:
    void Initialize() override;

private:
    void Scenes_OnLoaded(const std::string& scene, LoadMode mode);
    void SwitchKind(bool versus, bool isEscape);
    Routine PlayAtEndOfFrame();

    SoundClip lose;
    // By arena.
    std::vector<SoundClip> menu;
    std::vector<SoundClip> inGame;
    std::vector<SoundClip> duel;
    std::vector<SoundClip> special;
    std::vector<SoundClip> win;  ///< By character; a shorter list repeats.
    bool isBGMMenuPlaying = false;
    bool isVersus = false;
    bool isSpecial = false;

    TT_DESCRIBE(BGMManager, Component, source, lose, menu, inGame, duel, special, win)
};

}  // namespace tt
