/*
 * Moves its object in each frame to the middle of the chosen edge of one player's camera view, so
 * it follows that camera. Without a MultipleCamera the object stays where it is.
 */
#include "core/behaviours/test_cam_pos.h"

#include "match/camera/camera_behavior.h"
#include "match/camera/multiple_camera.h"

namespace tt {

TT_REGISTER(TestCamPos)

void TestCamPos::OnFrame() {
    const Ref<MultipleCamera> cameras = MultipleCamera::Instance();
    if (!cameras) return;

    const Ref<CameraBehavior> view = cameras->GetCameraByPlayer(playerIndex);
    switch (camOrientation) {
        case CameraOrientation::UpperCenter: Owner()->SetPosition(Vec2(view->UpperCenter())); break;
        case CameraOrientation::BottomCenter: Owner()->SetPosition(Vec2(view->BottomCenter())); break;
        case CameraOrientation::LeftCenter: Owner()->SetPosition(Vec2(view->LefCenter())); break;
        case CameraOrientation::RightCenter: Owner()->SetPosition(Vec2(view->RightCenter())); break;
        // Reached only by a number outside the enum; the object is then not moved.
        default: Log::Error("Err::This state is not in this scope::{}", static_cast<int>(camOrientation));
    }
}

}  // namespace tt
