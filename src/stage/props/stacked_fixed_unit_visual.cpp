/*
 * Numbers a stack of props from its base upward: the base casts a ray up, and each higher prop it
 * hits takes an order one above the caster's and repeats the cast.
 */
#include "stage/props/stacked_fixed_unit_visual.h"

#include "engine/physics/physics.h"
#include "engine/render/sprite_renderer.h"

namespace tt {

TT_REGISTER(StackedFixedUnitVisual)

void StackedFixedUnitVisual::OnStart() {
    if (_isStackBase) RaisePropsAbove();
}

void StackedFixedUnitVisual::IncreaseVisualOrder(StackedFixedUnitVisual& prop, int layeringOrder) {
    // Set before the recursion, since RaisePropsAbove reads this order to number the next prop: 3
    // here hands out 4.
    prop._visualRenderer->order = layeringOrder;
    prop.RaisePropsAbove();
}

void StackedFixedUnitVisual::RaisePropsAbove() {
    const Vec2 origin = _targetCastPosition->Position();
    for (const RayHit& hit : Physics::RaycastAll(origin, {0, 1}, _targetCastDistance, _targetLayer)) {
        const Ref<StackedFixedUnitVisual> other = hit.collider->AttachedObject()->Get<StackedFixedUnitVisual>();
        // Two overlapping props would otherwise raise each other for ever.
        if (other && other->Position().y > Position().y) IncreaseVisualOrder(*other, _visualRenderer->order + 1);
    }
}

}  // namespace tt
