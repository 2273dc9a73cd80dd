/*
 * Keeps a voice for each sound started and, where possible, a channel that makes it audible. Play
 * adds voices, Stop removes them, and Present advances them, refreshes their mix from the live
 * settings of the source and drops those that are done. A voice without a channel is silent but
 * still keeps time, so IsPlaying does not depend on a device.
 */
#include "engine/audio/audio_system.h"

#include "engine/core.h"

namespace tt {

class AudioSettings : public Asset {
public:
    std::map<std::string, float> groups;  ///< Starting levels in decibels.

    TT_DESCRIBE(AudioSettings, Asset, groups)
};

TT_REGISTER(AudioSettings)

namespace {

constexpr float kSilentDecibels = -80;
constexpr int kMostChannels = 48;
/// Ten crates smashed by one blow must not be ten times as loud.
constexpr int kMostAlikeAtOnce = 2;
// Measured in seconds of the sound played, not of the clock.
constexpr float kAtOnce = 0.03f;

// 0 decibels give 1 and -20 give 0.1; from -80 down it is exactly 0.
float GainOf(float decibels) { return decibels > kSilentDecibels ? std::pow(10.0f, decibels / 20) : 0; }

}  // namespace

AudioSystem::AudioSystem() {
    if (const Ref<AudioSettings> settings = Content::Load<AudioSettings>("settings/audio")) {
        for (const auto& [name, decibels] : settings->groups) groups.push_back({name, decibels});
    }
}

void AudioSystem::Play(AudioSource& source, SoundClip clip, float volumeScale, float startTime, bool isOneShot) {
    if (!clip || !source.IsActiveAndEnabled()) return;
    Voice voice{&source, clip, source.group, volumeScale, isOneShot, startTime};
    if (device && DeservesChannel(voice)) {
        voice.channel = std::make_unique<Channel>(*device, *clip.File(), startTime, source.pitch < 0, MixOf(voice));
    }
    // Kept even without a channel.
    _voices.push_back(std::move(voice));
}

// The limits apply to one-shots alone, though channels of clips count towards the total. A third
// start of the same sound within 0.03 seconds stays silent.
bool AudioSystem::DeservesChannel(const Voice& voice) const {
    if (!voice.isOneShot) return true;
    int channels = 0;
    int alike = 0;
    for (const Voice& other : _voices) {
        if (!other.channel) continue;
        ++channels;
        if (other.clip == voice.clip && other.played < kAtOnce) ++alike;
    }
    return channels < kMostChannels && alike < kMostAlikeAtOnce;
}

void AudioSystem::Stop(const AudioSource& source, bool oneShotsToo) {
    // Erasing a voice destroys its channel with it.
    std::erase_if(_voices,
                  [&](const Voice& voice) { return voice.source == &source && (oneShotsToo || !voice.isOneShot); });
}

bool AudioSystem::IsPlaying(const AudioSource& source, bool oneShotsToo) const {
    return std::ranges::any_of(_voices, [&](const Voice& voice) {
        return voice.source == &source && (oneShotsToo || !voice.isOneShot) && !voice.IsOver();
    });
}

void AudioSystem::Present() {
    for (Voice& voice : _voices) {
        // Half a second at pitch 2 counts as one second, and backwards play counts forwards too.
        voice.played += Time::UnscaledDelta() * std::abs(voice.source->pitch);
        if (voice.channel && !voice.channel->Update(MixOf(voice))) voice.channel.reset();
    }
    // Waits for both, so a channel still sounding is not cut off when the count runs out first.
    std::erase_if(_voices, [](const Voice& voice) { return voice.IsOver() && !voice.channel; });
}

Channel::Mix AudioSystem::MixOf(const Voice& voice) const {
    const AudioSource& source = *voice.source;
    // Volume is held to 0 to 1, but the scale of a one-shot is not and may lift it above that.
    Channel::Mix mix{Clamp01(source.volume) * voice.volumeScale, source.pitch, source.stereoPan, voice.Loops()};
    // A negative index means no group.
    if (voice.group.index >= 0) mix.gain *= GainOf(groups[voice.group.index].decibels);
    if (source.spatialBlend <= 0 || listeners.empty()) return mix;

    const auto offsetFrom = [&](const Ref<AudioListener>& listener) {
        return Vec2(source.Position() - listener->Position());
    };
    const Vec2 offset =
        offsetFrom(std::ranges::min(listeners, {}, [&](const auto& each) { return length(offsetFrom(each)); }));
    // Fully spatial with distances of 18 and 50, a sound 34 away has half its gain; at a blend of
    // 0.5 it keeps three quarters.
    mix.gain *= 1 - source.spatialBlend * InverseLerp(source.minDistance, source.maxDistance, length(offset));
    // 25 units to the right with a maximum of 50 adds 0.5. The floor of 1 avoids dividing by zero.
    mix.pan += source.spatialBlend * offset.x / std::max(source.maxDistance, 1.0f);
    return mix;
}

}  // namespace tt
