/*
 * Stores the struck collider before delivery, so that the target can already read it inside
 * TakeHit.
 */
#include "characters/units/hit.h"

#include "characters/units/unit_base.h"

namespace tt {

void Hit::ApplyHitUnitBase(Ref<Object> unit, Ref<Collider> collider) {
    const Ref<UnitBase> target = UnitBase::On(unit);
    if (!target) return;
    Hitting = collider;
    target->TakeHit(*this);
}

}  // namespace tt
