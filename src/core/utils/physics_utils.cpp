/*
 * Answers questions about positions and colliders: what lies under a screen point, which collider
 * of a fighter is nearest, and a random point in a circle.
 */
#include "core/utils/physics_utils.h"

#include "characters/fighters/character_main_controller.h"
#include "engine/render/camera.h"

namespace tt {

std::vector<RayHit> CameraUtils::GetRaycastHits2D(Ref<Camera> camera, Vec2 screenPosition, float rayDistance) {
    const Vec2 point = camera->ScreenToWorld(screenPosition);
    std::vector<RayHit> hits;
    for (const Ref<Collider>& collider : Physics::OverlapCircleAll(point, 0, LayerMask::Everything())) {
        // Depth is measured along z: with the camera at -10, a collider at 0 has depth 10, and one
        // at -12 has -2 and is dropped as behind the camera.
        const float depth = collider->Position().z - camera->Position().z;
        if (depth >= 0 && depth <= rayDistance) hits.push_back({collider, point, {}, depth});
    }
    // The stable sort keeps the order of the physics query for equal depths.
    std::ranges::stable_sort(hits, {}, &RayHit::distance);
    return hits;
}

Ref<Collider> Collider2DUtils::GetNearestCollider(Ref<Object> hittedTarget, Ref<Object> trf) {
    const Ref<CharacterMainController> fighter = hittedTarget->Get<CharacterMainController>();
    return fighter ? fighter->GetNearestCollider(trf) : nullptr;
}

Vec2 ColliderUtils::GetRandomPosition(Ref<CircleCollider> collider) {
    const Vec3 scale = collider->Owner()->Scale();
    // The larger scale axis counts: radius 2 at scale (1, 3) reaches up to 6.
    return Vec2(collider->Position()) + Random::InsideUnitCircle() * collider->Radius() * std::max(scale.x, scale.y);
}

}  // namespace tt
