#pragma once

#include "engine/core.h"
#include "engine/physics/physics.h"

namespace tt {

class Camera;

namespace RaycastUtils {

/// The first T on the object of a collider that was hit.
template <class T>
Ref<T> GetComponent(const std::vector<RayHit>& hits) {
    for (const RayHit& hit : hits) {
        if (!hit.collider) continue;
        if (const Ref<T> found = hit.collider->Get<T>()) return found;
    }
    return {};
}

}  // namespace RaycastUtils

namespace CameraUtils {

/// What lies under a screen point, no deeper than `rayDistance` from the camera, nearest first.
std::vector<RayHit> GetRaycastHits2D(Ref<Camera> camera, Vec2 screenPosition, float rayDistance = kInfinity);

}  // namespace CameraUtils

namespace Collider2DUtils {

/// The collider of a fighter that is nearest to `trf`; empty when the target is no fighter.
Ref<Collider> GetNearestCollider(Ref<Object> hittedTarget, Ref<Object> trf);

}  // namespace Collider2DUtils

namespace ColliderUtils {

/// A point in a circle of the collider's size around its object; the collider's offset does not count.
Vec2 GetRandomPosition(Ref<CircleCollider> collider);

}  // namespace ColliderUtils
}  // namespace tt
