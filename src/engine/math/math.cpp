/*
 * Holds the longer scalar and vector helpers: wrapping, angles, stepping, damping and building an
 * Affine. The narrower SmoothDamp overloads widen their input and pass it on, so the Vec3 one does
 * the work for all three.
 */
#include "engine/math/math.h"

namespace tt {
namespace {

template <class T>
T StepTowards(T from, T to, float maxStep) {
    const float remaining = distance(from, to);
    // Returns `to` itself on the last step, so the target is met exactly: from 0 to 10 by 3 gives
    // 3, and from 9 gives 10. The test for 0 avoids dividing by it when maxStep is negative.
    return remaining == 0 || remaining <= maxStep ? to : from + (to - from) / remaining * maxStep;
}

}  // namespace

float Repeat(float value, float length) {
    // Flooring also wraps negatives: -30 in 360 gives 330. The clamp catches rounding at the ends.
    return length > 0 ? Clamp(value - std::floor(value / length) * length, 0, length) : 0;
}

// With length 10, 13 comes back as 10 - |13 - 10| = 7.
float PingPong(float value, float length) { return length - std::abs(Repeat(value, length * 2) - length); }

float DeltaAngle(float from, float to) {
    // From 10 to 350 the turn is 340, which becomes -20.
    const float turn = Repeat(to - from, 360);
    return turn > 180 ? turn - 360 : turn;
}

float MoveTowards(float from, float to, float maxStep) { return StepTowards(from, to, maxStep); }
Vec2 MoveTowards(Vec2 from, Vec2 to, float maxStep) { return StepTowards(from, to, maxStep); }
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) { return StepTowards(from, to, maxStep); }

Vec3 SmoothDamp(Vec3 from, Vec3 to, Vec3& velocity, float smoothTime, float delta, float maxSpeed) {
    // Keeps the division below finite when smoothTime is 0.
    smoothTime = std::max(smoothTime, 1e-4f);
    const float stiffness = 2 / smoothTime;
    const float decay = std::exp(-stiffness * delta);
    // Limits speed by pretending that the target is nearer; `from - offset` below is that nearer
    // target.
    const Vec3 offset = ClampLength(from - to, maxSpeed * smoothTime);
    const Vec3 push = (velocity + offset * stiffness) * delta;
    velocity = (velocity - push * stiffness) * decay;
    const Vec3 next = from - offset + (offset + push) * decay;
    // Not past the target yet. Otherwise it snaps there and drops the velocity, so the next call
    // does not carry on beyond it.
    if (dot(to - from, next - to) <= 0) return next;
    velocity = {};
    return to;
}

Vec2 SmoothDamp(Vec2 from, Vec2 to, Vec2& velocity, float smoothTime, float delta, float maxSpeed) {
    // Solving both axes together makes maxSpeed limit the length of the motion, not each axis.
    Vec3 state(velocity, 0);
    const Vec2 next = SmoothDamp(Vec3(from, 0), Vec3(to, 0), state, smoothTime, delta, maxSpeed);
    velocity = state;
    return next;
}

float SmoothDamp(float from, float to, float& velocity, float smoothTime, float delta, float maxSpeed) {
    Vec2 state(velocity, 0);
    const float next = SmoothDamp(Vec2(from, 0), Vec2(to, 0), state, smoothTime, delta, maxSpeed).x;
    velocity = state.x;
    return next;
}

Vec2 Rotated(Vec2 vector, float degrees) {
    const Vec2 turn = DirectionOf(degrees);
    return {vector.x * turn.x - vector.y * turn.y, vector.x * turn.y + vector.y * turn.x};
}

Affine Affine::From(Vec3 position, Vec3 angles, Vec3 scale) {
    const Vec2 roll = angles.z == 0 ? Vec2(1, 0) : DirectionOf(angles.z);
    Affine space{Vec3(roll, 0) * scale.x, Vec3(-roll.y, roll.x, 0) * scale.y, {0, 0, scale.z}, {}};
    if (angles.x != 0) {
        const Vec2 pitch = DirectionOf(angles.x);
        // Multiplying from the left applies this turn after those already in `space`.
        space = Affine{{1, 0, 0}, {0, pitch.x, pitch.y}, {0, -pitch.y, pitch.x}, {}} * space;
    }
    if (angles.y != 0) {
        const Vec2 yaw = DirectionOf(angles.y);
        space = Affine{{yaw.x, 0, -yaw.y}, {0, 1, 0}, {yaw.y, 0, yaw.x}, {}} * space;
    }
    // Set last, because the turns above would have rotated the origin as well.
    space.origin = position;
    return space;
}

}  // namespace tt
