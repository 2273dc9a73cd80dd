/*
 * Keeps objects in place relative to what a player's camera shows. One component pins its object
 * to an edge of the view every frame, the other holds its object at the top edge every physics
 * step. Both find the camera through the fighter's playerIndex, and leave the object where it is
 * when there is none.
 */
#include "skills/camera_anchors.h"

#include "characters/fighters/character_main_controller.h"
#include "characters/units/hit.h"
#include "core/targeting/wiring.h"
#include "core/utils/object_utils.h"
#include "match/camera/camera_behavior.h"
#include "match/camera/multiple_camera.h"

namespace tt {

TT_REGISTER(PosPointUpdaterByCamera)
TT_REGISTER(DropPointUpdaterByCamera)
TT_REGISTER(GroundCombatToggler)

namespace {

/// Lets the camera settle first.
constexpr float kPinDelay = 0.2f;

Ref<CameraBehavior> CameraOf(Ref<CharacterMainController> fighter) {
    const Ref<MultipleCamera> cameras = MultipleCamera::Instance();
    // Null when there are no cameras or no fighter; both callers test for it.
    return cameras && fighter ? cameras->GetCameraByPlayer(fighter->playerIndex) : nullptr;
}

}  // namespace

void PosPointUpdaterByCamera::OnEnable() {
    Start(DelayUtils::Delay(kPinDelay, [this] { isActive = true; }));
}

void PosPointUpdaterByCamera::OnFrame() {
    if (!isActive) return;
    // Looked up every frame unless content names a camera, so a change of camera is followed.
    const Ref<CameraBehavior> camera = cam ? cam : CameraOf(GetInParent<CharacterMainController>());
    if (!camera) return;

    // With defYOffset 2 and defOrtho 10, a camera size of 15 gives an offset of 3. defOrtho must
    // not be 0.
    const float currentOffset = defYOffset * camera->CurrentOrtho() / defOrtho;
    Owner()->SetPosition(Vec2(EdgePoint(*camera)) + Vec2(0, currentOffset));
}

Vec3 PosPointUpdaterByCamera::EdgePoint(CameraBehavior& camera) const {
    switch (orientation) {
        case CameraPositionOrientation::BottomCenter: return camera.BottomCenter();
        case CameraPositionOrientation::RightCenter: return camera.RightCenter();
        case CameraPositionOrientation::LeftCenter: return camera.LefCenter();
        case CameraPositionOrientation::MidCenter: return camera.MidCenter();
        default: return camera.UpperCenter();
    }
}

void DropPointUpdaterByCamera::OnStep() {
    if (const Ref<CameraBehavior> camera = CameraOf(Fighter()))
        Owner()->SetPosition(Vec2(Position().x, camera->UpperY()) + offset);
}

Ref<CharacterMainController> DropPointUpdaterByCamera::Fighter() const {
    if (mainCharController) return mainCharController;
    if (const Ref<CharacterMainController> above = GetInParent<CharacterMainController>()) return above;

    // Asked anew each time: a pooled column gets its hit after it is enabled, and changes hands.
    const Ref<IUseHit> column = Owner()->Parent() ? Owner()->Parent()->Get<IUseHit>() : nullptr;
    // Each link may be absent: no parent, no IUseHit on it, or a hit without a source all end in
    // null.
    const Ref<Object> source = column ? column->HitStat().hitSource : nullptr;
    return source ? source->Get<CharacterMainController>() : nullptr;
}

}  // namespace tt
