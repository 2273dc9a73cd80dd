/*
 * Loads and stores sound through libsndfile and adjusts its level and length in place. Counts are
 * in samples, not frames, unless they are multiplied or divided by the channels.
 */
#include "wave.h"

#include <algorithm>
#include <cmath>
#include <sndfile.hh>

namespace tt::bake {

Wave Wave::Read(const Path& path) {
    SndfileHandle file(path.string());
    if (file.error()) throw std::runtime_error(file.strError());
    Wave wave{file.channels(), std::vector<float>(file.frames() * file.channels())};
    file.read(wave.samples.data(), std::ssize(wave.samples));
    return wave;
}

void Wave::Write(const Path& path, int format) const {
    SndfileHandle file(path.string(), SFM_WRITE, format, channels, kRate);
    if (file.error()) throw std::runtime_error(file.strError());
    double quality = 0.4;
    file.command(SFC_SET_VBR_ENCODING_QUALITY, &quality, sizeof quality);
    // The Vorbis encoder keeps each write on its stack.
    constexpr sf_count_t kChunk = 8192;
    for (sf_count_t done = 0; done < std::ssize(samples); done += kChunk) {
        // The last chunk may be shorter. 8192 is even, so a chunk holds whole frames in mono and
        // in stereo.
        const sf_count_t count = std::min<sf_count_t>(kChunk, std::ssize(samples) - done);
        if (file.write(samples.data() + done, count) != count) throw std::runtime_error(file.strError());
    }
}

void Wave::Normalise(float decibels) {
    float peak = 0;
    for (float sample : samples) peak = std::max(peak, std::abs(sample));
    if (peak < 1e-5f) throw std::runtime_error("the result is silent");
    // For -6 decibels the target is about 0.5, so a peak of 0.25 gives a gain of about 2.
    const float gain = std::pow(10.0f, decibels / 20) / peak;
    for (float& sample : samples) sample *= gain;
}

void Wave::TrimSilence() {
    constexpr float kInaudible = 2e-4f;
    const auto last = std::find_if(samples.rbegin(), samples.rend(), [](float s) { return std::abs(s) > kInaudible; });
    // Rounds up to a whole frame. In stereo, with the last audible sample at index 4, five samples
    // become (5 + 1) / 2 = 3 frames, and six samples stay.
    const auto frames = (samples.rend() - last + channels - 1) / channels;
    samples.resize(frames * channels);
}

}  // namespace tt::bake
