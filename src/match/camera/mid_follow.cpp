/*
 * Looks for the two fighters until both exist, then keeps its object above their midpoint at each
 * step.
 */
#include "match/camera/mid_follow.h"

#include "data/state/runtime_data.h"
#include "match/camera/camera_behavior.h"
#include "match/camera/multiple_camera.h"

namespace tt {

// It floats this high at that camera size, and in proportion at others.
constexpr float defYOffset = 3;
constexpr float defOrtho = 10;

TT_REGISTER(MidFollow)

void MidFollow::OnStep() {
    if (!IsHaveObjectToFollow()) {
        // Once following has begun there is no new search: if a fighter goes, the object stays
        // where it was.
        if (!canStart) FindFighters();
        return;
    }
    // The first step that has both fighters only sets the flag; movement starts with the next.
    if (!std::exchange(canStart, true)) return;

    const Vec2 middle = Vec2(firstFollowObject->Position() + secondFollowObject->Position()) / 2.0f;
    // At a camera size of 15 the lift is 15 * 3 / 10 = 4.5.
    const float yMidOffset = cameraBehaviour ? cameraBehaviour->CurrentOrtho() * defYOffset / defOrtho : 0;
    Owner()->SetPosition(middle + Vec2(0, yMidOffset));
}

void MidFollow::FindFighters() {
    const Ref<RuntimeData> runtime = RuntimeData::Instance();
    const Ref<MultipleCamera> cameras = MultipleCamera::Instance();
    if (!runtime || !cameras) return;
    firstFollowObject = runtime->players.at(0)->CurrentPlayer;
    secondFollowObject = runtime->players.at(1)->CurrentPlayer;
    cameraBehaviour = cameras->GetCameraByPlayer(0);
}

}  // namespace tt
