/*
 * Free functions on vectors, angles and rectangles that take their arguments by value or constant
 * reference and return a new value, so a caller has to store the result. VectorUtils holds the
 * component arithmetic on which TransformUtils and RectTransformUtils build. QuaternionUtils
 * applies the same setters and changers to angles and then wraps them through ToQuaternion. A
 * rotation here is three angles in degrees, not a four-part quaternion.
 */
#pragma once

#include "engine/math/math.h"
#include "engine/math/random.h"

#include <glm/ext/vector_int2.hpp>

namespace tt {

namespace VectorUtils {

// Each component is clamped by itself, and the edges are allowed: in bounds from (0, 0) to (10,
// 10), the point (12, 3) becomes (10, 3). IsWithin counts that result as outside. The minimum must
// not exceed the maximum.
inline Vec2 Clamp(Vec2 vector, const Bounds& bounds) { return glm::clamp(vector, bounds.min, bounds.max); }
/// The depth is dropped.
inline Vec2 Clamp(Vec3 vector, const Bounds& bounds) { return Clamp(Vec2(vector), bounds); }
/// A point on the edge is outside.
inline bool IsWithin(Vec2 position, const Bounds& bounds) {
    // The comparisons are strict, so bounds without width or height contain no point.
    return position.x > bounds.min.x && position.x < bounds.max.x && position.y > bounds.min.y &&
           position.y < bounds.max.y;
}
/// The depth is ignored.
inline bool IsWithin(Vec3 position, const Bounds& bounds) { return IsWithin(Vec2(position), bounds); }

// Copies with one component changed.

inline Vec2 SetX(Vec2 v, float value) { return {value, v.y}; }
inline Vec2 SetY(Vec2 v, float value) { return {v.x, value}; }
inline Vec3 SetX(Vec3 v, float value) { return {value, v.y, v.z}; }
inline Vec3 SetY(Vec3 v, float value) { return {v.x, value, v.z}; }
inline Vec3 SetZ(Vec3 v, float value) { return {v.x, v.y, value}; }

inline Vec2 ChangeXBy(Vec2 v, float amount) { return {v.x + amount, v.y}; }
inline Vec2 ChangeYBy(Vec2 v, float amount) { return {v.x, v.y + amount}; }
inline Vec3 ChangeXBy(Vec3 v, float amount) { return {v.x + amount, v.y, v.z}; }
inline Vec3 ChangeYBy(Vec3 v, float amount) { return {v.x, v.y + amount, v.z}; }
inline Vec3 ChangeZBy(Vec3 v, float amount) { return {v.x, v.y, v.z + amount}; }

inline Vec2 MultiplyXBy(Vec2 v, float factor) { return {v.x * factor, v.y}; }
inline Vec2 MultiplyYBy(Vec2 v, float factor) { return {v.x, v.y * factor}; }
inline Vec3 MultiplyXBy(Vec3 v, float factor) { return {v.x * factor, v.y, v.z}; }
inline Vec3 MultiplyYBy(Vec3 v, float factor) { return {v.x, v.y * factor, v.z}; }
inline Vec3 MultiplyZBy(Vec3 v, float factor) { return {v.x, v.y, v.z * factor}; }

/// A rotation is its three angles, each from 0 to 360.
inline Vec3 ToQuaternion(Vec3 angles) { return {Repeat(angles.x, 360), Repeat(angles.y, 360), Repeat(angles.z, 360)}; }

/// From x to y, both included.
inline float GetRandom(Vec2 range) { return Random::Range(range.x, range.y); }
// The integer Range leaves out its upper end, hence the + 1: {1, 3} asks for Range(1, 4) and gives
// 1, 2 or 3.
inline float GetRandom(glm::ivec2 rangeInclusive) {
    return static_cast<float>(Random::Range(rangeInclusive.x, rangeInclusive.y + 1));
}

// A heading keeps the distance as its length, while a direction is normalized: from (1, 2) to (4,
// 6) the heading is (3, 4) and the direction (0.6, 0.8).
inline Vec2 GetHeading2DTo(Vec2 from, Vec2 to) { return to - from; }
inline Vec2 GetHeading2DTo(Vec3 from, Vec2 to) { return to - Vec2(from); }
inline Vec3 GetHeadingTo(Vec3 from, Vec3 to) { return to - from; }
// The start is taken to lie at depth 0, so the target's z goes into the heading unchanged.
inline Vec3 GetHeadingTo(Vec2 from, Vec3 to) { return to - Vec3(from, 0); }
inline Vec2 GetDirection2DTo(Vec2 from, Vec2 to) { return Normalized(to - from); }
// The depth is dropped before normalizing, so it does not shorten the direction.
inline Vec2 GetDirection2DTo(Vec3 from, Vec2 to) { return Normalized(GetHeading2DTo(from, to)); }
inline Vec3 GetDirectionTo(Vec3 from, Vec3 to) { return Normalized(to - from); }
inline Vec3 GetDirectionTo(Vec2 from, Vec3 to) { return Normalized(GetHeadingTo(from, to)); }

/// Degrees clockwise, from 0 to 360: up is 270.
inline float GetRotationZ(Vec2 direction, bool rotateOpposite = false) {
    // AngleOf counts counter-clockwise, and the minus sign turns that round: up is 90, becomes
    // -90, and is lifted to 270 below.
    float angle = -AngleOf(direction);
    if (angle < 0) angle += 360;
    // The negation comes after the wrap, so the opposite runs from -360 to 0: up gives -270.
    return rotateOpposite ? -angle : angle;
}
/// From degrees counter-clockwise: 270 is down.
inline Vec2 GetDirection2D(float rotationZ, float rotationZOffset = 0) {
    // The sum is counted the other way round from GetRotationZ's default result. Up gives 270
    // there, which would point down here, while its opposite, -270, points up again.
    return DirectionOf(rotationZ + rotationZOffset);
}

}  // namespace VectorUtils

/// Rotations, as Object::Angles gives them.
namespace QuaternionUtils {

inline Vec3 X(float degrees) { return VectorUtils::ToQuaternion({degrees, 0, 0}); }
inline Vec3 Y(float degrees) { return VectorUtils::ToQuaternion({0, degrees, 0}); }
inline Vec3 Z(float degrees) { return VectorUtils::ToQuaternion({0, 0, degrees}); }
// All three angles are wrapped, not just the one that is set: (-90, 0, 0) with y set to 30 becomes
// (270, 30, 0).
inline Vec3 SetX(Vec3 from, float degrees) { return VectorUtils::ToQuaternion(VectorUtils::SetX(from, degrees)); }
inline Vec3 SetY(Vec3 from, float degrees) { return VectorUtils::ToQuaternion(VectorUtils::SetY(from, degrees)); }
inline Vec3 SetZ(Vec3 from, float degrees) { return VectorUtils::ToQuaternion(VectorUtils::SetZ(from, degrees)); }
// The sum wraps in both directions: 350 changed by 20 gives 10, and 10 changed by -30 gives 340.
inline Vec3 ChangeXBy(Vec3 from, float degrees) {
    return VectorUtils::ToQuaternion(VectorUtils::ChangeXBy(from, degrees));
}
inline Vec3 ChangeYBy(Vec3 from, float degrees) {
    return VectorUtils::ToQuaternion(VectorUtils::ChangeYBy(from, degrees));
}
inline Vec3 ChangeZBy(Vec3 from, float degrees) {
    return VectorUtils::ToQuaternion(VectorUtils::ChangeZBy(from, degrees));
}

}  // namespace QuaternionUtils

namespace BoundsUtils {

// The two coordinates are drawn independently. The point may fall on an edge, which IsWithin
// counts as outside.
inline Vec2 GetRandomPosition(const Bounds& bounds) {
    return {Random::Range(bounds.min.x, bounds.max.x), Random::Range(bounds.min.y, bounds.max.y)};
}

}  // namespace BoundsUtils
}  // namespace tt
