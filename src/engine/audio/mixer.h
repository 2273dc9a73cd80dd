#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace tt {

class Reader;
struct Node;

/// One of the groups of content/settings/audio.yaml, by name. The default is no group, at full level.
struct MixerGroup {
    int index = -1;

    void Read(const Node& node, Reader& reader);
    bool operator==(const MixerGroup&) const = default;
};

/// Each group's level is a parameter in decibels, named after the group: "BGM" has "BGMVolume".
namespace Mixer {

/// Any value is legal; -80 and below is silence. False for an unknown parameter.
bool SetDecibels(std::string_view parameter, float decibels);
std::optional<float> Decibels(std::string_view parameter);

inline constexpr int kSampleRate = 44100;

/// Opens the machine's sound device. Until then, and if there is none, the game runs silent but otherwise the same.
void OpenSpeakers();
/// Instead of a device: the mix is taken with Record.
void OpenRecorder();
/// Mixes the next stretch of sound, as interleaved left and right samples.
void Record(std::span<float> samples);

}  // namespace Mixer
}  // namespace tt
