#pragma once

#include "engine/math/math.h"

#include <cstdint>
#include <iterator>

namespace tt {

/// A small generator that gives the same numbers on every platform. Drawing and sound keep their own.
class Rng {
public:
    explicit Rng(std::uint64_t seed = 1) : _state(seed) {}

    /// 0 to 1, both included.
    float Value();
    /// Both ends included. Equal and reversed bounds are legal.
    float Range(float from, float to);
    /// `to` is excluded. Equal bounds give `from`; reversed bounds are legal.
    int Range(int from, int to);
    Vec2 InsideUnitCircle();
    std::uint64_t State() const { return _state; }

private:
    std::uint64_t Next();

    std::uint64_t _state;
};

/// The game's own stream, seeded with the world.
namespace Random {

float Value();
float Range(float from, float to);
int Range(int from, int to);
Vec2 InsideUnitCircle();

/// An empty list abandons the callback.
template <class List>
typename List::value_type Pick(const List& list) {
    return list.at(Range(0, static_cast<int>(std::size(list))));
}

}  // namespace Random
}  // namespace tt
