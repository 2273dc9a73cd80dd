#pragma once

#include "engine/math/math.h"
#include "engine/math/random.h"

namespace tt {

namespace BoolUtils {

constexpr float ToFloat(bool value) { return value ? 1.0f : 0.0f; }
constexpr int ToInt(bool value) { return value ? 1 : 0; }
inline bool GetRandom(float trueChance = 0.5f) { return Random::Value() < trueChance; }

}  // namespace BoolUtils

namespace FloatUtils {

/// The range may be given in either order.
inline float Clamp(float num, Vec2 range) {
    return tt::Clamp(num, std::min(range.x, range.y), std::max(range.x, range.y));
}
/// Unlike Sign, 0 for 0.
constexpr float GetSign(float num) { return num == 0 ? 0 : Sign(num); }
inline float GetRandomSign(float positiveChance = 0.5f) { return BoolUtils::GetRandom(positiveChance) ? 1.0f : -1.0f; }

}  // namespace FloatUtils
}  // namespace tt
