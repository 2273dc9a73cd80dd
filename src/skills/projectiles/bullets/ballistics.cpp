/*
 * Works out the launch velocity of lobbed shots, and supplies the layers they land on and the
 * explosion they show.
 */
#include "skills/projectiles/bullets/ballistics.h"

#include "core/behaviours/presentation.h"
#include "skills/pooled_effects.h"

namespace tt {
namespace {

constexpr float kGravity = 30;
/// The throw covers all but 1 / this of the angle between the target and straight up.
constexpr float kLoftDivisor = 1.3f;
constexpr Vec2 kHop{0, 2};

}  // namespace

Vec2 ThrowVelocity(Vec2 from, Vec2 target, float angleLimit) {
    const Vec2 span{std::abs(target.x - from.x), target.y - from.y};
    if (span.x == 0) return span.y == 0 ? kHop : Vec2();
    const float elevation = AngleOf(span) + 1;
    // Aims between the target's own angle and straight up. For a level target 10 away and no
    // limit, elevation is 1 and the throw about 69.5 degrees, a slope near 2.67.
    const float slope = std::tan(Radians(elevation + (90 - elevation) / kLoftDivisor - angleLimit));
    // The horizontal speed, solved from the parabola through the target: about 7.5 in that
    // example, with 20 upwards. A slope that passes below the target gives no finite root, and the
    // hop is used.
    const float speed = std::sqrt(kGravity * span.x * span.x / (2 * (span.x * slope - span.y)));
    return std::isfinite(speed) ? Vec2(speed * Sign(target.x - from.x), speed * slope) : kHop;
}

LayerMask LandingLayers() { return LayerMask::Of({"Ground", "Platform", "DestroyableItem", "WallLimit", "Solid"}); }

void ShowExplosion(Ref<Object> effect, Vec3 position, float radius, Faction side) {
    const Ref<Object> explosion = PooledEffects::Show(effect, position);
    if (!explosion) return;
    if (const auto colors = explosion->Get<LauncherExplosionBasedOnSide>()) colors->SetColorBasedOnSide(side);
    explosion->SetLocalScale(Vec3(radius));
}

}  // namespace tt
