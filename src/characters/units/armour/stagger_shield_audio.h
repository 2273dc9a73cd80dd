/*
 * Maps the two changes of the armour to a clip each and plays both through PlayClip, which outside
 * callers may also hand a clip of their own.
 */
#pragma once

#include "engine/audio/sound_clip.h"
#include "engine/core.h"

namespace tt {

class AudioSource;

/// The sounds of armour coming up and breaking.
class StaggerShieldAudio : public Component {
public:
    void PlaySpawned() { PlayClip(_enabledClip); }
    void PlayDestroyed() { PlayClip(_destroyedClip); }
    void PlayClip(const SoundClip& clip);

private:
    Ref<AudioSource> _audioSource;
    SoundClip _enabledClip;
    SoundClip _destroyedClip;

    TT_DESCRIBE(StaggerShieldAudio, Component, _audioSource, _enabledClip, _destroyedClip)
};

}  // namespace tt
