#include "skills/actions/presentation/action_viewpoint.h"

#include "characters/fighters/character_main_controller.h"
#include "match/camera/camera_behavior.h"
#include "match/camera/multiple_camera.h"
#include "match/camera/view_point_data.h"
#include "skills/defaults.h"
#include "skills/timing.h"

namespace tt {

TT_REGISTER(Action_Viewpoint)

void Action_Viewpoint::Execute() {
    EnableAction(true);
    ShowSize(newViewPoint);
}

void Action_Viewpoint::UpdateCamera() {
    // The size that the camera keeps as its default, and scales the backdrop to, is the one that the view asks for
    // now, not the one that the camera still shows.
    const Ref<MultipleCamera> cameras = MultipleCamera::Instance();
    if (const Ref<CameraBehavior> camera =
            cameras ? cameras->GetCameraByPlayer(mainController->playerIndex) : nullptr) {
        camera->UpdateDefaultCamUsed(*viewPoint);
    }
}

void Action_Viewpoint::OnCreate() {
    Defaults::Near(*this, mainController);
    Defaults::Near(*this, viewPoint);
    if (defaultViewPoint <= 0) defaultViewPoint = viewPoint->ViewSize();
}

void Action_Viewpoint::OnEnable() {
    Action::OnEnable();
    tick = 0;
}

void Action_Viewpoint::OnFrame() {
    if (tick <= duration) {
        tick += FrameTime(useUnscaledTime);
        return;
    }
    ShowSize(defaultViewPoint);
    EnableAction(false);
}

void Action_Viewpoint::ShowSize(float size) {
    viewPoint->SetViewSize(size);
    UpdateCamera();
}

}  // namespace tt
