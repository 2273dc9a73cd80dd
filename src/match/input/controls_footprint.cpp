#include "match/input/controls_footprint.h"

#include "data/state/runtime_data.h"
#include "engine/render/screen.h"
#include "engine/ui/pointer.h"
#include "engine/ui/rect.h"
#include "match/camera/camera_behavior.h"
#include "match/camera/multiple_camera.h"

namespace tt {
namespace {

/// A rectangle that starts this near an edge belongs to that edge.
constexpr float kEdgeShare = 0.25f;

}  // namespace

TT_REGISTER(ControlsFootprint)

Vec3 ControlsFootprint::Measure(const std::vector<Ref<Object>>& areas, Vec2 screen) {
    Vec3 footprint(0);
    if (screen.x <= 0 || screen.y <= 0) return footprint;
    for (const Ref<Object>& area : areas) {
        if (!area || !area->IsActive()) continue;
        const Bounds local = AreaOf(*area);
        const Vec2 a = Ui::LocalToScreen(*area, local.min) / screen;
        const Vec2 b = Ui::LocalToScreen(*area, local.max) / screen;
        const Vec2 low = glm::min(a, b);
        const Vec2 high = glm::max(a, b);
        if (low.x < kEdgeShare) footprint.x = std::max(footprint.x, high.x);
        if (high.x > 1 - kEdgeShare) footprint.y = std::max(footprint.y, 1 - low.x);
        footprint.z = std::max(footprint.z, high.y);
    }
    return Vec3(Clamp01(footprint.x), Clamp01(footprint.y), Clamp01(footprint.z));
}

void ControlsFootprint::OnFrame() {
    const Ref<MultipleCamera> cameras = MultipleCamera::Instance();
    if (!cameras) return;
    // Each half of a split screen has a view of its own, which the controls of the whole screen do not describe.
    const bool isSplit = RuntimeData::Instance()->GetScreenType() == ScreenType::LandscapeSplit;
    const Vec3 footprint = isSplit ? Vec3(0) : Measure(_areas, Screen::Size());
    for (const CameraList& entry : cameras->GetCameraList()) {
        if (entry.camera) entry.camera->controlsFootprint = footprint;
    }
}

void ControlsFootprint::Check(Problems& problems) const {
    problems.Require(!_areas.empty(), "needs the areas of the controls");
}

}  // namespace tt
