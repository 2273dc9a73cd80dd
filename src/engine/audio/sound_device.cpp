/*
 * Plays sounds through OpenAL. Open creates a device with its context and makes that current for
 * the calls that follow; each Channel then owns one source. Effects are decoded whole, once per
 * direction, into buffers that the channels share. Streamed files pass through a short queue of
 * buffers instead, which Update refills as they are played.
 */
#include "engine/audio/sound_device.h"

#include "engine/audio/mixer.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace tt {
namespace {

/// A quarter of a second of stereo: the queue then bridges the loading of a scene.
constexpr std::size_t kStreamChunk = 22050;
// A gain of 4 is about 12 decibels above the level of the file.
constexpr float kLoudestGain = 4;
constexpr float kLowestPitch = 0.01f;

// Only mono and stereo are told apart: any channel count but 1 is uploaded as stereo.
void Upload(ALuint buffer, const Decoder& decoder, std::span<const std::int16_t> samples) {
    alBufferData(buffer, decoder.Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                 static_cast<ALsizei>(samples.size_bytes()), decoder.Rate());
}

ALint Query(ALuint source, ALenum property) {
    ALint value = 0;
    alGetSourcei(source, property, &value);
    return value;
}

}  // namespace

std::unique_ptr<SoundDevice> SoundDevice::Open(bool loopback) {
    // A device that takes floats has no limiter unless asked, and a few blasts at once would clip.
    constexpr ALCint kLoopbackFormat[] = {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                                          ALC_FLOAT_SOFT,           ALC_FREQUENCY,   Mixer::kSampleRate,
                                          ALC_OUTPUT_LIMITER_SOFT,  ALC_TRUE,        0};
    constexpr ALCint kPlainStereo[] = {ALC_HRTF_SOFT, ALC_FALSE, ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0};
    // Both kinds of device share the code below; they differ in this call and in the attributes of
    // the context.
    ALCdevice* device = loopback ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr);
    if (!device) return nullptr;
    ALCcontext* context = alcCreateContext(device, loopback ? kLoopbackFormat : kPlainStereo);
    if (!context) {
        alcCloseDevice(device);
        return nullptr;
    }
    alcMakeContextCurrent(context);
    // Positions serve for panning alone, so distance must not change the gain.
    alDistanceModel(AL_NONE);
    return std::make_unique<SoundDevice>(device, context);
}

SoundDevice::~SoundDevice() {
    // The buffers go while their context is still current. The context must then be released
    // before it is destroyed, and the device can close only when it has no context left.
    for (const auto& [sound, buffer] : _buffers) alDeleteBuffers(1, &buffer);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(_context);
    alcCloseDevice(_device);
}

unsigned SoundDevice::BufferOf(const SoundFile& file, bool backwards) {
    // A first request inserts 0, which alGenBuffers does not hand out, so 0 means not decoded yet.
    // The key is the address of the SoundFile, which therefore has to stay in place.
    ALuint& buffer = _buffers[{&file, backwards}];
    if (buffer == 0) {
        Decoder decoder(file.path);
        // A frame holds one sample per channel: 1000 stereo frames need room for 2000 samples.
        std::vector<std::int16_t> room(decoder.Frames() * decoder.Channels());
        const std::span<std::int16_t> samples = decoder.Read(room);
        if (backwards) std::ranges::reverse(samples);
        alGenBuffers(1, &buffer);
        Upload(buffer, decoder, samples);
    }
    return buffer;
}

void SoundDevice::Render(std::span<float> samples) {
    // OpenAL counts in frames, so 2048 interleaved floats are 1024 frames.
    alcRenderSamplesSOFT(_device, samples.data(), static_cast<ALCsizei>(samples.size() / 2));
}

Channel::Channel(SoundDevice& device, const SoundFile& file, float startTime, bool backwards, Mix mix) {
    alGenSources(1, &_source);
    // The position counts from the listener, so panning does not depend on where the listener is.
    alSourcei(_source, AL_SOURCE_RELATIVE, AL_TRUE);
    // The default maximum is 1 and would cut off the louder gains that Apply lets through.
    alSourcef(_source, AL_MAX_GAIN, kLoudestGain);
    if (file.isStreamed) {
        _stream.emplace(file.path).Seek(startTime);
        alGenBuffers(static_cast<ALsizei>(_streamBuffers.size()), _streamBuffers.data());
        // The queue is filled before playback starts. A short file that does not loop runs out
        // early and leaves the remaining buffers unqueued.
        for (const ALuint buffer : _streamBuffers) Enqueue(buffer, mix.loop);
    } else {
        alSourcei(_source, AL_BUFFER, static_cast<ALint>(device.BufferOf(file, backwards)));
        alSourcef(_source, AL_SEC_OFFSET, startTime);
    }
    Apply(mix);
    alSourcePlay(_source);
}

Channel::~Channel() {
    // The source goes first, since OpenAL refuses to delete buffers that are still attached to
    // one.
    alDeleteSources(1, &_source);
    if (_stream) alDeleteBuffers(static_cast<ALsizei>(_streamBuffers.size()), _streamBuffers.data());
}

void Channel::Apply(Mix mix) const {
    // A mono sound is panned by placing it on the arc between the two speakers.
    constexpr float kSpeakerSine = 0.5f;
    const float side = std::clamp(mix.pan, -1.0f, 1.0f) * kSpeakerSine;
    // The point stays at distance 1 from the listener: pan 1 gives a side of 0.5 and a depth of
    // about -0.87, which is 30 degrees to the right.
    alSource3f(_source, AL_POSITION, side, 0, -std::sqrt(1 - side * side));
    alSourcef(_source, AL_GAIN, std::clamp(mix.gain, 0.0f, kLoudestGain));
    // OpenAL takes only pitches above zero. The sign is dropped because the direction was settled
    // when the channel chose its buffer.
    alSourcef(_source, AL_PITCH, std::max(std::abs(mix.pitch), kLowestPitch));
    // A looping source never reports a queued buffer as processed, so a stream would not be
    // refilled. Enqueue loops it by rewinding the file.
    alSourcei(_source, AL_LOOPING, mix.loop && !_stream);
}

bool Channel::Enqueue(unsigned buffer, bool loop) {
    std::array<std::int16_t, kStreamChunk> room;
    std::span<std::int16_t> samples = _stream->Read(room);
    // At the end of the file a loop starts over. If the second read is empty too, the file has
    // nothing to play and the buffer stays out of the queue.
    if (samples.empty() && loop) {
        _stream->Seek(0);
        samples = _stream->Read(room);
    }
    if (samples.empty()) return false;
    Upload(buffer, *_stream, samples);
    alSourceQueueBuffers(_source, 1, &buffer);
    return true;
}

bool Channel::Update(Mix mix) {
    Apply(mix);
    bool isRefilled = false;
    for (int played = _stream ? Query(_source, AL_BUFFERS_PROCESSED) : 0; played > 0; --played) {
        ALuint buffer = 0;
        alSourceUnqueueBuffers(_source, 1, &buffer);
        isRefilled |= Enqueue(buffer, mix.loop);
    }
    // A stream whose file has ended still counts as playing until its queued buffers are used up.
    if (Query(_source, AL_SOURCE_STATE) == AL_PLAYING) return true;
    if (isRefilled) alSourcePlay(_source);  // The stream ran dry in a long frame.
    return isRefilled;
}

}  // namespace tt
