#pragma once

#include <vector>

#include "bake.h"

namespace tt::bake {

/// Sound in memory, with its channels interleaved.
struct Wave {
    static constexpr int kRate = 44100;

    int channels = 1;
    std::vector<float> samples;

    static Wave Read(const Path& path);
    /// `format` is a libsndfile format.
    void Write(const Path& path, int format) const;

    /// Scales the loudest sample to `decibels` of full scale. Throws when there is only silence.
    void Normalise(float decibels);
    /// Drops the end from the point where nothing more can be heard.
    void TrimSilence();
};

}  // namespace tt::bake
