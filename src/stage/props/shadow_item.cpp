/*
 * Casts a ray down each frame and places one lazily created shadow where it lands, hiding it when
 * nothing is hit.
 */
#include "stage/props/shadow_item.h"

#include "engine/physics/physics.h"

namespace tt {

TT_REGISTER(Shadow_Item)

void Shadow_Item::OnFrame() {
    if (!_isShadowSystemOn) return;
    const Vec2 origin = Vec2(Position()) + _rayGroundFinderOffset;
    const RayHit ground = Physics::Raycast(origin, {0, -1}, _rayGroundFinderLenght, _groundMask);
    if (!ground) return HideShadow();

    if (!_shadow) _shadow = Instantiate(_shadowPrefab, Vec3(ground.point, 0));
    _shadow->SetPosition(ground.point);
    _shadow->SetActive(true);
}

void Shadow_Item::HideShadow() {
    if (_shadow) _shadow->SetActive(false);
}

void Shadow_Item::DestroyShadow() {
    Destroy(_shadow);
    // Stops OnFrame from instantiating a new shadow in place of the destroyed one.
    _isShadowSystemOn = false;
}

}  // namespace tt
