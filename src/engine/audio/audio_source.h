#pragma once

#include "engine/audio/mixer.h"
#include "engine/audio/sound_clip.h"
#include "engine/scene/component.h"

namespace tt {

/// Plays its clip and any number of overlapping one-shots, in real time. All of them follow its live volume and pitch,
/// and stop when it is disabled. A disabled source plays nothing.
class AudioSource : public Component {
public:
    static constexpr bool kWakesFirst = true;

    SoundClip clip;
    MixerGroup group;  ///< A sound keeps the group that it started in.
    bool playOnEnable = false;
    bool loop = false;  ///< For the clip only.
    float volume = 1;
    float pitch = 1;         ///< A sound started at a negative pitch plays backwards.
    float stereoPan = 0;     ///< -1 is left.
    float spatialBlend = 0;  ///< At 1 the sound is panned and faded by where it is, seen from the nearest listener.
    float minDistance = 18;  ///< Units within which it is at full volume.
    float maxDistance = 50;  ///< Units beyond which it is silent.

    /// Starts the clip afresh.
    void Play();
    void PlayOneShot(SoundClip sound, float volumeScale = 1);
    /// Stops the one-shots too.
    void Stop();
    bool IsPlaying() const;
    /// Seconds into the clip: where it goes on from, or where the next Play begins.
    void SetTime(float seconds);
    /// Takes over volume, pitch, pan and the spatial settings.
    void CopySettings(const AudioSource& other);

protected:
    void OnEnable() override;
    void OnDisable() override { Stop(); }

private:
    float _startTime = 0;

    TT_DESCRIBE(AudioSource, Component, clip, group, playOnEnable, loop, volume, pitch, stereoPan, spatialBlend,
                minDistance, maxDistance, Play, Stop)
};

/// Marks where spatial sounds are heard from; usually on a camera. Without one they play as if close by.
class AudioListener : public Component {
protected:
    void OnEnable() override;
    void OnDisable() override;

    TT_DESCRIBE(AudioListener, Component)
};

}  // namespace tt
