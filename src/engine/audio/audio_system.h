#pragma once

#include "engine/audio/audio_source.h"
#include "engine/audio/sound_device.h"
#include "engine/scene/world.h"

#include <memory>
#include <string>
#include <vector>

namespace tt {

/// Every sound that is playing. Their time is counted here, by frames, so that the game sees the same with or without
/// a device.
class AudioSystem : public System {
public:
    struct Group {
        std::string name;
        float decibels = 0;
    };

    AudioSystem();

    std::vector<Group> groups;
    std::vector<Ref<AudioListener>> listeners;
    std::unique_ptr<SoundDevice> device;

    void Play(AudioSource& source, SoundClip clip, float volumeScale, float startTime, bool isOneShot);
    void Stop(const AudioSource& source, bool oneShotsToo);
    bool IsPlaying(const AudioSource& source, bool oneShotsToo) const;

    void Present() override;

private:
    struct Voice {
        Ref<AudioSource> source;
        SoundClip clip;
        MixerGroup group;
        float volumeScale;
        bool isOneShot;
        float played;  ///< Seconds of the clip.
        std::unique_ptr<Channel> channel;

        bool Loops() const { return !isOneShot && source->loop; }
        bool IsOver() const { return !Loops() && played >= clip.Length(); }
    };

    Channel::Mix MixOf(const Voice& voice) const;
    bool DeservesChannel(const Voice& voice) const;

    std::vector<Voice> _voices;
};

}  // namespace tt
