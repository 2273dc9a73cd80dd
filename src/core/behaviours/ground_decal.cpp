/*
 * Walks the ground to both sides with short raycasts, then moves, turns and stretches the decal to
 * span the two ends, once per enabling.
 */
#include "core/behaviours/ground_decal.h"

#include "engine/physics/physics.h"

#include <utility>

namespace tt {
namespace {

constexpr int kProbesPerSide = 8;
constexpr float kHighestStep = 0.8f;  ///< Ground that rises or drops by more between two probes is a wall or a ledge.

}  // namespace

TT_REGISTER(GroundDecal)

void GroundDecal::OnLateFrame() {
    if (std::exchange(_isLaid, true)) return;
    Object& decal = *Owner();
    decal.SetLocalPosition(Vec2(0));
    const Vec2 left = FollowGround(Vec2(decal.Position()), -1);
    const Vec2 right = FollowGround(Vec2(decal.Position()), 1);
    // Equal ends mean that neither side found ground, so the decal lies flat at full width.
    const Vec2 span = left == right ? Vec2(_width, 0) : right - left;

    // Reset first, so that Right() below does not include the tilt from an earlier use.
    decal.SetLocalAngle(0);
    const float mirror = Sign(decal.Scale().x * decal.Right().x);
    decal.SetLocalAngle(mirror * AngleOf(span));
    decal.SetLocalScale(Vec2(length(span) / _width, 1));
    decal.SetPosition((left + right) / 2.0f);
}

Vec2 GroundDecal::FollowGround(Vec2 from, float side) const {
    const Vec2 stride(side * _width / 2 / kProbesPerSide, kHighestStep);
    for (int probe = 0; probe < kProbesPerSide; ++probe) {
        const RayHit ground = Physics::Raycast(from + stride, {0, -1}, 2 * kHighestStep, _groundLayers);
        // A distance of 0 means that the ray began inside a collider, as at a wall.
        if (!ground || ground.distance == 0) break;
        from = ground.point;
    }
    return from;
}

}  // namespace tt
