/*
 * Wraps libsndfile so that a file that did not open behaves like an empty one: Seek does nothing
 * and Read returns an empty span.
 */
#include "engine/audio/sound_file.h"

#include <sndfile.h>

namespace tt {

Decoder::Decoder(const std::string& path) : _file(nullptr, &sf_close) {
    SF_INFO info{};
    _file.reset(sf_open(path.c_str(), SFM_READ, &info));
    if (!_file) return;
    // Samples beyond full scale then stop at the 16-bit limit and do not wrap around.
    sf_command(_file.get(), SFC_SET_CLIPPING, nullptr, SF_TRUE);
    _channels = info.channels;
    _rate = info.samplerate;
    _frames = info.frames;
}

void Decoder::Seek(float seconds) {
    if (_file) sf_seek(_file.get(), static_cast<sf_count_t>(seconds * static_cast<float>(_rate)), SEEK_SET);
}

std::span<std::int16_t> Decoder::Read(std::span<std::int16_t> samples) {
    return samples.first(_file ? sf_read_short(_file.get(), samples.data(), std::ssize(samples)) : 0);
}

}  // namespace tt
