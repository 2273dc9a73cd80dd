/*
 * Builds a mono sound from a recipe, line by line. An ordinary line is a SoX effect chain that
 * makes one layer, which is added to the mix from its start. A "master" line sends the mix so far
 * through a chain and replaces it, so layers further down escape those effects. A "peak" line only
 * sets the level that is applied at the end, wherever it stands.
 */
#include <fmt/format.h>
#include <sndfile.h>

#include <algorithm>
#include <iterator>
#include <sstream>

#include "system.h"
#include "wave.h"

namespace tt::bake {
namespace {

using Words = std::vector<std::string>;

constexpr float kMasterHeadroom = -6;  ///< Decibels left for the master effects to add to the mix.

/// Runs an effect chain on `input`, which is "-n" for a chain that starts from nothing.
Wave Sox(const std::string& input, const Words& effects, const Scratch& scratch) {
    const Path result = scratch / "result.wav";
    // With -R, SoX draws the same random numbers in each run, so a recipe with noise bakes to the
    // same sound again.
    Words command{"sox", "-R", "-r",  std::to_string(Wave::kRate), "-c", "1", input, "-c", "1", "-e", "float",
                  "-b",  "32", result};
    command.insert(command.end(), effects.begin(), effects.end());
    // A layer that was given no length would run until the disk is full.
    command.insert(command.end(), {"trim", "0", "60"});
    Run(command);
    return Wave::Read(result);
}

void MixInto(Wave& mix, const Wave& layer) {
    // The mix only ever grows, and the samples it gains start at zero.
    mix.samples.resize(std::max(mix.samples.size(), layer.samples.size()));
    for (std::size_t i = 0; i < layer.samples.size(); ++i) mix.samples[i] += layer.samples[i];
}

Wave Master(Wave mix, const Words& effects, const Scratch& scratch) {
    // This throws for a silent mix, so a master line needs a layer above it.
    mix.Normalise(kMasterHeadroom);
    mix.Write(scratch / "mix.wav", SF_FORMAT_WAV | SF_FORMAT_FLOAT);
    return Sox(scratch / "mix.wav", effects, scratch);
}

}  // namespace

void BakeSound(const Path& recipe, const Path& output) {
    const Scratch scratch;
    Wave mix;
    float peak = -1;
    std::istringstream lines(ReadText(recipe));
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        ++number;
        std::istringstream in(line);
        const Words words{std::istream_iterator<std::string>(in), {}};
        // Blank lines and comments are skipped after they were counted, so the number in an error
        // fits the recipe.
        if (words.empty() || words[0].starts_with('#')) continue;
        try {
            if (words[0] == "peak") {
                // A missing or surplus word leaves this text empty, which fails the read below.
                std::istringstream level(words.size() == 2 ? words[1] : "");
                if (!(level >> peak) || peak > 0) throw std::runtime_error("peak needs one level of at most 0 dB");
            } else if (words[0] == "master") {
                mix = Master(std::move(mix), {words.begin() + 1, words.end()}, scratch);
            } else {
                MixInto(mix, Sox("-n", words, scratch));
            }
        } catch (const std::runtime_error& error) {
            throw std::runtime_error(fmt::format("line {}: {}", number, error.what()));
        }
    }
    mix.Normalise(peak);
    mix.TrimSilence();
    mix.Write(output, SF_FORMAT_WAV | SF_FORMAT_PCM_16);
}

}  // namespace tt::bake
