/*
 * Casts a ray each frame until it has landed, and hands the first new surface to the subclass,
 * which calls TryToLand with its own chances. Enabling clears the landing, so that an object can
 * fall again.
 */
#include "stage/effects/floor_seeker.h"

#include "core/utils/list_utils.h"
#include "engine/physics/physics.h"

namespace tt {

TT_REGISTER(FloorSeeker)

void FloorSeeker::OnEnable() {
    _hasLanded = false;
    _hittedObject = Owner();
}

void FloorSeeker::CastForFloor() {
    if (_hasLanded) return;
    const LayerMask floors = _platformLayer | _groundLayer;
    for (const RayHit& hit :
         Physics::RaycastAll(_raycastSource->Position(), _raycastDirection, _raycastDistance, floors)) {
        const Ref<Object> surface = hit.collider->Owner();
        // Without the skip of the surface met last, a failed draw would be repeated on the next
        // frame while the ray still touches it.
        if (surface == _hittedObject || ListUtils::Contains(_ignoredTags, surface->GetTag())) continue;
        _hittedObject = surface;
        return Meet(hit);
    }
}

bool FloorSeeker::TryToLand(const RayHit& surface, float onPlatformChance, float onGroundChance) {
    if (_hasLanded) return false;
    const Layer layer = surface.collider->GetLayer();
    // A layer in both masks counts as a platform. With a chance of 0.5, a draw of 0.4 lands and
    // one of 0.6 does not.
    const float chance = _platformLayer.Contains(layer) ? onPlatformChance
                         : _groundLayer.Contains(layer) ? onGroundChance
                                                        : 0;
    // The draw stays above 0, so that a chance of 0 never lands.
    _hasLanded = chance >= Random::Range(0.001f, 1.0f);
    return _hasLanded;
}

void FloorSeeker::Check(Problems& problems) const {
    for (const std::string& tag : _ignoredTags) {
        problems.Require(Tags::IsKnown(tag), "settings/tags.yaml has no tag '{}'", tag);
    }
}

}  // namespace tt
