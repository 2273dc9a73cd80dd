#pragma once

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace tt {

/// Vectors start as zero. A Vec3 converts to a Vec2 by dropping z; the way back is Vec3(v, z).
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;

inline constexpr float kPi = std::numbers::pi_v<float>;
inline constexpr float kInfinity = std::numeric_limits<float>::infinity();

constexpr float Radians(float degrees) { return degrees * (kPi / 180); }
constexpr float Degrees(float radians) { return radians * (180 / kPi); }

/// Unlike std::clamp, reversed bounds are legal: the lower one is tested first.
template <class T>
constexpr T Clamp(T value, std::type_identity_t<T> low, std::type_identity_t<T> high) {
    return value < low ? low : value > high ? high : value;
}
constexpr float Clamp01(float value) { return Clamp(value, 0, 1); }

/// 0 counts as positive.
constexpr float Sign(float value) { return value >= 0 ? 1.0f : -1.0f; }

/// Halves go to the even neighbour.
inline float Round(float value) { return std::nearbyint(value); }
inline int RoundToInt(float value) { return static_cast<int>(std::lrint(value)); }
inline int FloorToInt(float value) { return RoundToInt(std::floor(value)); }
inline int CeilToInt(float value) { return RoundToInt(std::ceil(value)); }

template <class T>
constexpr T LerpUnclamped(const T& from, const std::type_identity_t<T>& to, float t) {
    return from + (to - from) * t;
}
/// `t` is clamped to 0..1.
template <class T>
requires(!std::is_arithmetic_v<T>) constexpr T Lerp(const T& from, const std::type_identity_t<T>& to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}
constexpr float Lerp(float from, float to, float t) { return LerpUnclamped(from, to, Clamp01(t)); }
/// Where `value` lies between the two, clamped to 0..1; 0 when they are equal.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

/// `value` wrapped into 0..length.
float Repeat(float value, float length);
float PingPong(float value, float length);
/// The shortest turn between two angles in degrees, -180..180.
float DeltaAngle(float from, float to);

float MoveTowards(float from, float to, float maxStep);
Vec2 MoveTowards(Vec2 from, Vec2 to, float maxStep);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);

/// Critically damped approach that never overshoots. `velocity` is the caller's state between calls.
float SmoothDamp(float from, float to, float& velocity, float smoothTime, float delta, float maxSpeed = kInfinity);
Vec2 SmoothDamp(Vec2 from, Vec2 to, Vec2& velocity, float smoothTime, float delta, float maxSpeed = kInfinity);
Vec3 SmoothDamp(Vec3 from, Vec3 to, Vec3& velocity, float smoothTime, float delta, float maxSpeed = kInfinity);

using glm::distance;
using glm::dot;
using glm::length;

/// The zero vector for one that is too short to have a direction.
template <class V>
V Normalized(const V& vector) {
    const float size = length(vector);
    return size > 1e-5f ? vector / size : V{};
}
template <class V>
V ClampLength(const V& vector, float maxLength) {
    return length(vector) > maxLength ? Normalized(vector) * maxLength : vector;
}

/// Degrees counter-clockwise from +x.
inline float AngleOf(Vec2 direction) { return Degrees(std::atan2(direction.y, direction.x)); }
inline Vec2 DirectionOf(float degrees) { return {std::cos(Radians(degrees)), std::sin(Radians(degrees))}; }
Vec2 Rotated(Vec2 vector, float degrees);

/// An upright rectangle.
struct Bounds {
    Vec2 min;
    Vec2 max;

    static Bounds Around(Vec2 center, Vec2 size) { return {center - size / 2.0f, center + size / 2.0f}; }
    /// What to start from when gathering with Include.
    static Bounds Nothing() { return {Vec2(kInfinity), Vec2(-kInfinity)}; }
    void Include(const Bounds& other) { *this = {glm::min(min, other.min), glm::max(max, other.max)}; }
    void Include(Vec2 point) { Include(Bounds{point, point}); }

    Vec2 Center() const { return (min + max) / 2.0f; }
    Vec2 Size() const { return max - min; }
    bool Contains(Vec2 point) const {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }
    bool Overlaps(const Bounds& other) const {
        return min.x <= other.max.x && max.x >= other.min.x && min.y <= other.max.y && max.y >= other.min.y;
    }
    bool operator==(const Bounds&) const = default;
};

/// Where the three axes and the origin of a local space lie in the world.
struct Affine {
    Vec3 x{1, 0, 0};
    Vec3 y{0, 1, 0};
    Vec3 z{0, 0, 1};
    Vec3 origin;

    /// Scales, turns about z, x and y in that order (degrees), then moves.
    static Affine From(Vec3 position, Vec3 angles, Vec3 scale);

    Vec3 Direction(Vec3 local) const { return x * local.x + y * local.y + z * local.z; }
    Vec3 Point(Vec3 local) const { return origin + Direction(local); }
    Vec2 Point(Vec2 local) const { return Vec2(origin) + Vec2(x) * local.x + Vec2(y) * local.y; }
    Affine operator*(const Affine& inner) const {
        return {Direction(inner.x), Direction(inner.y), Direction(inner.z), Point(inner.origin)};
    }
};

}  // namespace tt
