/*
 * Turns group names and level parameters into entries of the world's AudioSystem, and opens the
 * device that plays or records the mix. Nothing is stored here: levels stay in the groups and the
 * device in the AudioSystem. Of OpenSpeakers and OpenRecorder, the first to get a device decides,
 * because neither replaces one that is open.
 */
#include "engine/audio/mixer.h"

#include "engine/audio/audio_system.h"
#include "engine/core.h"

namespace tt {
namespace {

AudioSystem& Audio() { return World::Local<AudioSystem>(); }

AudioSystem::Group* FindByParameter(std::string_view parameter) {
    for (AudioSystem::Group& group : Audio().groups) {
        if (parameter == group.name + "Volume") return &group;
    }
    return nullptr;
}

}  // namespace

void MixerGroup::Read(const Node& node, Reader& /*reader*/) {
    std::vector<std::string> names;
    for (const AudioSystem::Group& group : Audio().groups) names.push_back(group.name);
    const auto found = std::ranges::find(names, node.AsText());
    if (found == names.end()) node.Fail(UnknownName("mixer group", node.text, names));
    // The index is a position in `groups`, so it names the right group only while their order
    // stays the same.
    index = static_cast<int>(found - names.begin());
}

bool Mixer::SetDecibels(std::string_view parameter, float decibels) {
    AudioSystem::Group* group = FindByParameter(parameter);
    if (group) group->decibels = decibels;
    return group != nullptr;
}

std::optional<float> Mixer::Decibels(std::string_view parameter) {
    const AudioSystem::Group* group = FindByParameter(parameter);
    return group ? std::optional(group->decibels) : std::nullopt;
}

void Mixer::OpenSpeakers() {
    if (!Audio().device) Audio().device = SoundDevice::Open(false);
    if (!Audio().device) Log::Info("No sound device: playing without sound");
}

void Mixer::OpenRecorder() {
    if (!Audio().device) Audio().device = SoundDevice::Open(true);
}

void Mixer::Record(std::span<float> samples) {
    // Without a device the caller still gets silence and not what was in its memory before.
    std::ranges::fill(samples, 0.0f);
    if (Audio().device) Audio().device->Render(samples);
}

}  // namespace tt
