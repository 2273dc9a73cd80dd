#pragma once

#include <cstdint>

namespace tt {

/// The state behind Time. Totals are doubles, so that waits stay exact through a long run.
struct FrameClock {
    double now = 0;
    double unscaledNow = 0;
    float delta = 0;
    float unscaledDelta = 0;
    float scale = 1;
    std::int64_t frame = 0;
    bool isInStep = false;

    void Advance(float seconds) {
        ++frame;
        unscaledDelta = seconds;
        delta = seconds * scale;
        unscaledNow += unscaledDelta;
        now += delta;
    }
};

}  // namespace tt
