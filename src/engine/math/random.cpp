/*
 * Draws repeatable pseudo-random numbers: each draw adds a constant to one 64-bit state and
 * scrambles the sum, so the seed and the number of earlier draws settle the result. The Random
 * functions forward to one generator kept with the world.
 */
#include "engine/math/random.h"

#include "engine/scene/world.h"

namespace tt {
namespace {

struct GameStream {
    Rng rng{World::Settings().seed};
};

Rng& Stream() { return World::Local<GameStream>().rng; }

}  // namespace

// SplitMix64.
std::uint64_t Rng::Next() {
    std::uint64_t bits = _state += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return bits ^ bits >> 31;
}

float Rng::Value() {
    // A float holds integers of up to 24 bits exactly, so nothing is rounded and the top value
    // gives exactly 1.
    constexpr std::uint64_t kTop = (1U << 24) - 1;
    return static_cast<float>(Next() & kTop) / kTop;
}

float Rng::Range(float from, float to) { return std::lerp(from, to, Value()); }

int Rng::Range(int from, int to) {
    // Taken in 64 bits, since the distance between two ints can overflow an int.
    const std::int64_t span = std::int64_t{to} - from;
    if (span == 0) return from;
    const auto offset = static_cast<std::int64_t>(Next() % static_cast<std::uint64_t>(std::abs(span)));
    // Range(5, 2) has span -3 and offsets 0 to 2, so it gives 5, 4 or 3.
    return static_cast<int>(span > 0 ? from + offset : from - offset);
}

Vec2 Rng::InsideUnitCircle() {
    // Area grows with the square of the radius; without the root, points would crowd the centre.
    const float radius = std::sqrt(Value());
    return DirectionOf(Range(0.0f, 360.0f)) * radius;
}

float Random::Value() { return Stream().Value(); }
float Random::Range(float from, float to) { return Stream().Range(from, to); }
int Random::Range(int from, int to) { return Stream().Range(from, to); }
Vec2 Random::InsideUnitCircle() { return Stream().InsideUnitCircle(); }

}  // namespace tt
