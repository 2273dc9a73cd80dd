/*
 * Each step in the LandscapeZoom layout sets one scale on all axes: camera size 15 over scale.y
 * 10, plus offset 0, gives 1.5.
 */
#include "match/camera/scale_update_by_ortho.h"

#include "engine/render/camera.h"
#include "match/match_state.h"

namespace tt {

TT_REGISTER(ScaleUpdateByOrtho)

void ScaleUpdateByOrtho::OnStep() {
    if (cam && Match::Layout() == ScreenType::LandscapeZoom) Owner()->SetLocalScale(Vec3(cam->size / scale.y + offset));
}

void ScaleUpdateByOrtho::Check(Problems& problems) const { problems.Require(scale.y > 0, "scale.y must be above 0"); }

}  // namespace tt
