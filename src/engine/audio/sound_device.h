#pragma once

#include "engine/audio/sound_file.h"

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <utility>

struct ALCcontext_struct;
struct ALCdevice_struct;

namespace tt {

/// The sound library's device and the decoded effects. It must outlive its channels.
class SoundDevice {
public:
    /// Null if there is none. A loopback device plays only when asked to Render.
    static std::unique_ptr<SoundDevice> Open(bool loopback);
    SoundDevice(ALCdevice_struct* device, ALCcontext_struct* context) : _device(device), _context(context) {}
    ~SoundDevice();
    SoundDevice(const SoundDevice&) = delete;
    SoundDevice& operator=(const SoundDevice&) = delete;

    unsigned BufferOf(const SoundFile& file, bool backwards);
    void Render(std::span<float> samples);

private:
    ALCdevice_struct* _device;
    ALCcontext_struct* _context;
    std::map<std::pair<const SoundFile*, bool>, unsigned> _buffers;
};

/// One sound being played by the device. Music streams, and only forwards.
class Channel {
public:
    struct Mix {
        float gain = 1;
        float pitch = 1;
        float pan = 0;
        bool loop = false;
    };

    Channel(SoundDevice& device, const SoundFile& file, float startTime, bool backwards, Mix mix);
    ~Channel();
    Channel(const Channel&) = delete;
    Channel& operator=(const Channel&) = delete;

    /// Call every frame. False once the sound has ended.
    bool Update(Mix mix);

private:
    void Apply(Mix mix) const;
    bool Enqueue(unsigned buffer, bool loop);

    unsigned _source = 0;
    std::optional<Decoder> _stream;
    std::array<unsigned, 6> _streamBuffers{};
};

}  // namespace tt
