/*
 * Pins the layer to the camera's position plus an offset, at z 0.
 */
#include "stage/scenery/bg_still.h"

namespace tt {

TT_REGISTER(BG_Still)

void BG_Still::OnLateFrame() {
    if (_cam) Owner()->SetPosition(Vec3(Vec2(_cam->Position()) + _bgStillOffset, 0));
}

}  // namespace tt
