/*
 * Plays a clip once, or nothing when the audio source or the clip is unset.
 */
#include "characters/units/armour/stagger_shield_audio.h"

#include "engine/audio/audio_source.h"

namespace tt {

TT_REGISTER(StaggerShieldAudio)

void StaggerShieldAudio::PlayClip(const SoundClip& clip) {
    if (_audioSource && clip) _audioSource->PlayOneShot(clip);
}

}  // namespace tt
