/*
 * Turns an ABC tune into Ogg Vorbis: abc2midi writes MIDI, fluidsynth plays it with the sound
 * font, and the sound is brought to a fixed peak. A tune loops unless a line of its source says "%
 * once". For a loop, MidiClock works out the written length from ticks and tempos, and
 * FoldIntoLoop adds what sounds after that to the beginning. A jingle keeps its ending and loses
 * only the silence behind it.
 */
#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <regex>

#include "system.h"
#include "wave.h"

namespace tt::bake {
namespace {

constexpr float kPeakDecibels = -1.5f;  ///< Lossy coding overshoots a little.

/// Reads just enough of a standard MIDI file to time it.
class MidiClock {
public:
    explicit MidiClock(std::string bytes) : _bytes(std::move(bytes)) {
        // Skips the chunk name, its length and the format, 4 + 4 + 2 bytes.
        _at = 10;
        const long tracks = Fixed(2);
        _ticksPerBeat = Fixed(2);
        for (long track = 0; track < tracks; ++track) ReadTrack();
    }

    /// The length as written. The converter adds a few ticks after the last note, which a loop must not play.
    double Seconds() const {
        const long grid = _ticksPerBeat / 2;
        // Rounds to the nearest half beat. At 480 ticks a beat the grid is 240, so a last tick of
        // 1925 gives 2045 / 240 = 8 steps, or 1920.
        const long end = (_lastTick + grid / 2) / grid * grid;
        double beatMicroseconds = 0;
        for (auto tempo = _tempos.begin(); tempo != _tempos.end() && tempo->first < end; ++tempo) {
            const auto next = std::next(tempo);
            const long until = next == _tempos.end() ? end : std::min(end, next->first);
            // A tempo holds until the next one or the end. 1920 ticks at 500,000 microseconds a
            // beat, with 480 ticks in each, come to 2 seconds.
            beatMicroseconds += static_cast<double>((until - tempo->first) * tempo->second);
        }
        return beatMicroseconds / static_cast<double>(_ticksPerBeat) / 1e6;
    }

private:
    static constexpr int kMeta = 0xFF, kTempo = 0x51, kSystem = 0xF0, kProgram = 0xC0, kPressure = 0xD0;

    int Peek() const { return static_cast<unsigned char>(_bytes.at(_at)); }

    long Fixed(int bytes) {
        long value = 0;
        for (; bytes > 0; --bytes, ++_at) value = value << 8 | Peek();
        return value;
    }

    long Variable() {
        for (long value = 0;;) {
            const long byte = Fixed(1);
            // Each byte carries seven bits, and its top bit says that another follows: 0x81 0x48
            // is 1 * 128 + 72 = 200.
            value = value << 7 | (byte & 0x7F);
            if (byte < 0x80) return value;
        }
    }

    void ReadTrack() {
        _at += 4;
        const long length = Fixed(4);
        const long end = _at + length;
        long tick = 0, status = 0;
        while (_at < end) {
            tick += Variable();
            // A byte below 0x80 is already data. The status before it then still holds, and the
            // byte is left to be skipped below.
            if (Peek() >= 0x80) status = Fixed(1);
            if (status >= kSystem) {
                const bool isTempo = status == kMeta && Fixed(1) == kTempo;
                const long size = Variable();
                if (isTempo) {
                    _tempos[tick] = Fixed(3);
                } else {
                    _at += size;
                }
            } else {
                _at += (status & 0xF0) == kProgram || (status & 0xF0) == kPressure ? 1 : 2;
            }
        }
        // Tracks sound together and each counts from tick 0, so the longest one decides.
        _lastTick = std::max(_lastTick, tick);
    }

    std::string _bytes;
    long _at = 0;
    long _ticksPerBeat = 0;
    long _lastTick = 0;
    std::map<long, long> _tempos{{0, 500'000}};  ///< Microseconds a beat, from each tick on.
};

/// Lets the notes and echoes that outlast the tune ring on over its beginning.
void FoldIntoLoop(Wave& wave, double seconds) {
    // Rounding frames before multiplying by the channels ends the loop on a whole frame, so the
    // remainder below keeps left on left and right on right.
    const std::size_t length = std::lround(seconds * Wave::kRate) * wave.channels;
    if (length == 0) throw std::runtime_error("the tune has no length");
    for (std::size_t i = length; i < wave.samples.size(); ++i) wave.samples[i % length] += wave.samples[i];
    wave.samples.resize(length);
}

}  // namespace

void BakeMusic(const Path& abc, const Path& soundFont, const Path& output) {
    const Scratch scratch;
    const Path midi = scratch / "tune.mid";
    const Path render = scratch / "tune.wav";
    // The converter carries on after an error, and reports success.
    if (const std::string printed = Run({"abc2midi", abc, "-o", midi}); printed.find("Error") != std::string::npos) {
        throw std::runtime_error(printed);
    }
    Run({"fluidsynth", "-niq", "-o", "synth.dynamic-sample-loading=1", "-r", std::to_string(Wave::kRate), "-O", "float",
         "-F", render, soundFont, midi});

    Wave wave = Wave::Read(render);
    const bool isJingle = std::regex_search(ReadText(abc), std::regex(R"((^|\n)% once\s*(\n|$))"));
    if (!isJingle) FoldIntoLoop(wave, MidiClock(ReadText(midi)).Seconds());
    // Folding can raise the peak, so levelling comes after it. Trimming comes last because it
    // compares with a fixed loudness.
    wave.Normalise(kPeakDecibels);
    if (isJingle) wave.TrimSilence();
    wave.Write(output, SF_FORMAT_OGG | SF_FORMAT_VORBIS);
}

}  // namespace tt::bake
