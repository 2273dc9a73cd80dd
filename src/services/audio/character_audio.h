#pragma once

#include "engine/audio/audio_source.h"
#include "engine/core.h"

#include <string>
#include <string_view>
#include <vector>

namespace tt {

struct AudioData {
    std::string name;
    std::vector<SoundClip> clip;  ///< The variants.
    MixerGroup audioMixer;

    TT_RECORD(AudioData, name, clip, audioMixer)
};

/// Content writes a table as a map, `{Hitted: [sound/hurt_1, sound/hurt_2], Die: {clip: ..., audioMixer: SFX}}`,
/// so that a variant can replace one entry.
struct SoundTable {
    std::vector<AudioData> entries;

    void Read(const Node& node, Reader& reader);
};

/// The sounds of one object, by name. A name that the table lacks plays nothing, and is logged as an error the first
/// time that it is asked for, so that a misspelt name cannot leave a sound silent unnoticed.
class Character_Audio : public Component {
public:
    Ref<AudioSource> source;

    /// A random variant; on an object of its own when the source is missing or disabled.
    void Play(std::string_view name);
    /// Indexes beyond the last variant wrap around.
    void Play(std::string_view name, int clipIndex);
    void PlayRandomClip(std::string_view name);
    /// Half of the time backwards.
    void PlayRandomPitch(std::string_view name);
    /// On a temporary object, so that the sound outlasts this one.
    void PlayInstantiate(std::string_view name);
    void PlayLoop(std::string_view name);
    void StopAllLoop(float delay);
    void FadeOutAudioVolume(float fadeOutTime);
    SoundClip GetClip(std::string_view name) const;
    /// For the few sounds that an object may go without: ask before playing, and say why beside it.
    bool Has(std::string_view name) const;
    /// Play, for clips and wired events.
    void PlayNamed(std::string_view name) { Play(name); }

    void Check(Problems& problems) const override;

protected:
    void OnCreate() override;
    void OnDisable() override;

private:
    const AudioData* Find(std::string_view name, std::string_view asked) const;
    MixerGroup GroupOf(const AudioData& entry) const;
    void PlayOn(Ref<AudioSource> target, const AudioData& entry, SoundClip clip) const;
    Ref<AudioSource> MakeSource(std::string objectName, const AudioData& entry) const;
    Routine FadeOutOwnSource(float seconds);

    SoundTable data;
    MixerGroup defaultMixer;  ///< For the entries that name no group.
    Ref<AudioSource> randomPitchSource;
    float minRandomPitch = 0.9f;
    float maxRandomPitch = 1.1f;
    bool isFadingOut = false;
    float _volumeBeforeFade = 1;  ///< The own source's, which a fade brings back.
    RoutineHandle _fade;
    std::vector<Ref<Object>> loopObjSfxAudioSourcesList;

    TT_DESCRIBE(Character_Audio, Component, data, defaultMixer, randomPitchSource, minRandomPitch, maxRandomPitch,
                PlayNamed, PlayRandomClip, PlayRandomPitch, PlayInstantiate, PlayLoop, StopAllLoop, FadeOutAudioVolume)
};

/// Lowers the volume to 0 over that much game time, then stops the source.
Routine FadeToSilence(Ref<AudioSource> source, float seconds);

/// Chance in sound has a stream of its own, so that a new variant never changes a fight.
Rng& SoundRandom();

}  // namespace tt
