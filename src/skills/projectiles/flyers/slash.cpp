/*
 * Sends a slash along the level and ends it. The plain Slash stops at the first target or wall
 * through DisableBullet, while Slash_WithHit replaces that contact handling with StrikeOnce and so
 * flies on.
 */
#include "skills/projectiles/flyers/slash.h"

#include "characters/units/unit_base.h"
#include "engine/physics/physics.h"
#include "engine/render/ribbon.h"
#include "skills/projectiles/visuals/object_visual.h"

namespace tt {

TT_REGISTER(Slash)
TT_REGISTER(Slash_WithHit)

void Slash::OnEnable() {
    Glider::OnEnable();
    if (const Ref<TrailRenderer> own = Get<TrailRenderer>()) own->Clear();
    isHitted = false;
}

void Slash::Launch(float direction) {
    if (trail) trail->Clear();
    Push(direction, speed);
}

void Slash::OnTriggerEnter(Ref<Collider> other) {
    const Ref<Object> object = other->AttachedObject();
    // On a target layer only a unit that passes IsTarget stops it; the solid layers are asked
    // about for other objects alone.
    const bool isStopped = targetLayer.Contains(object->GetLayer())
                               ? IsTarget(object) && object->Get<UnitBase>()
                               : LayerMask::Of({"Solid", "WallLimit", "StageDoor"}).Contains(object->GetLayer());
    if (isStopped && !std::exchange(isHitted, true)) DisableBullet();
}

void Slash::DisableBullet() {
    // Without gravity it stays in place while the visual's destroy clip plays.
    Halt(0);
    if (objectVisual) {
        objectVisual->TriggerDestroy();
    } else if (destroyWhenHit) {
        Destroy(Owner());
    } else {
        Owner()->SetActive(false);
    }
}

void Slash_WithHit::Launch(float direction) {
    // Taking the size first keeps a reused slash right: a force left at -8 becomes 8 when launched
    // with direction 1.
    hit.force.x = std::abs(hit.force.x) * direction;
    Slash::Launch(direction);
}

}  // namespace tt
