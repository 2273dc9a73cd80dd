/*
 * Steps its object along _moveDirection by unscaled time while _isMoving is set, with z held at 0.
 */
#include "core/behaviours/unscale_time_transform_movement.h"

namespace tt {

TT_REGISTER(UnscaleTimeTransformMovement)

void UnscaleTimeTransformMovement::OnFrame() {
    if (!_isMoving) return;
    const Vec2 here = Position();
    Owner()->SetPosition(Vec3(MoveTowards(here, here + _moveDirection, _moveSpeed * Time::UnscaledDelta()), 0));
}

}  // namespace tt
