/*
 * Passes playback requests to the world's AudioSystem, which keeps the sounds; the source itself
 * holds settings and a start time.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio_system.h"
#include "engine/core.h"

namespace tt {
namespace {

AudioSystem& Audio() { return World::Local<AudioSystem>(); }

}  // namespace

TT_REGISTER(AudioSource)
TT_REGISTER(AudioListener)

void AudioSource::OnEnable() {
    if (playOnEnable) Play();
}

void AudioSource::Play() {
    // Ends the running clip but lets one-shots ring on.
    Audio().Stop(*this, false);
    // The start time is used up here, so a later Play begins at 0 again.
    Audio().Play(*this, clip, 1, std::exchange(_startTime, 0.0f), false);
}

void AudioSource::PlayOneShot(SoundClip sound, float volumeScale) { Audio().Play(*this, sound, volumeScale, 0, true); }

void AudioSource::Stop() { Audio().Stop(*this, true); }

bool AudioSource::IsPlaying() const { return Audio().IsPlaying(*this, true); }

void AudioSource::SetTime(float seconds) {
    _startTime = Clamp(seconds, 0, clip.Length());
    // A playing clip restarts at the new time at once; otherwise the time waits for the next Play.
    if (Audio().IsPlaying(*this, false)) Play();
}

void AudioSource::CopySettings(const AudioSource& other) {
    volume = other.volume;
    pitch = other.pitch;
    stereoPan = other.stereoPan;
    spatialBlend = other.spatialBlend;
    minDistance = other.minDistance;
    maxDistance = other.maxDistance;
}

void AudioListener::OnEnable() { Audio().listeners.emplace_back(this); }

void AudioListener::OnDisable() { std::erase(Audio().listeners, Ref<AudioListener>(this)); }

}  // namespace tt
