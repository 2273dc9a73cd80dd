#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

struct sf_private_tag;

namespace tt {

/// What is known of a baked sound without decoding it. One per name and run.
struct SoundFile {
    std::string name;
    std::string path;
    bool isStreamed = false;
    float seconds = 0;
};

/// Reads a sound file as 16-bit samples. One that cannot be opened has no frames.
class Decoder {
public:
    explicit Decoder(const std::string& path);

    int Channels() const { return _channels; }
    int Rate() const { return _rate; }
    std::int64_t Frames() const { return _frames; }
    void Seek(float seconds);
    /// Returns the part of `samples` that it could fill.
    std::span<std::int16_t> Read(std::span<std::int16_t> samples);

private:
    std::unique_ptr<sf_private_tag, int (*)(sf_private_tag*)> _file;
    int _channels = 1;
    int _rate = 1;
    std::int64_t _frames = 0;
};

}  // namespace tt
