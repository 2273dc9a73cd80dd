/*
 * Fits the camera rigs to the screen layout and hands camera requests on to the rigs in use. A
 * layout change resizes the textures, switches rigs on or off, ties them to the players and then
 * tells the active ones about the layout. Later requests go through ActiveRigs, which reads the
 * switches set there, or through GetCameraByPlayer, which relies on the order of cameraLists.
 */
#include "match/camera/multiple_camera.h"

#include "core/config.h"
#include "data/state/runtime_data.h"
#include "engine/render/camera.h"
#include "engine/render/render_texture.h"
#include "engine/render/screen.h"
#include "match/camera/camera_behavior.h"
#include "match/camera/ui_split_camera_display.h"
#include "match/match_state.h"

namespace tt {

TT_REGISTER(MultipleCamera)
TT_REGISTER(CameraParent)

void MultipleCamera::OnSingletonCreate() {
    RuntimeData& runtime = *RuntimeData::Instance();
    runtime.OnScreenTypeChanged.Add(this, &MultipleCamera::OnScreenTypeChanged);
    // Sets up the layout already in force, without waiting for a change to be announced.
    // RuntimeData must exist by now, since it is used unchecked.
    OnScreenTypeChanged(runtime.GetScreenType());
    for (auto* event :
         {&runtime.OnMobAlliesRegistered, &runtime.OnEnemyMobsRegistered, &runtime.OnEnemyElitesRegistered,
          &runtime.OnEnemyBossesRegistered, &runtime.OnEnemyBuildingsRegistered, &runtime.OnPlayerBuildingRegistered}) {
        event->Add(this, &MultipleCamera::ListenToShakesOf);
    }
}

void MultipleCamera::OnScreenTypeChanged(ScreenType screenType) {
    const bool isSplit = screenType == ScreenType::LandscapeSplit;
    ResizeTextures();
    for (const CameraList& entry : cameraLists) {
        // The main rig stays on in every layout; the other two are on only in a split screen. This
        // has to come before the ActiveRigs call below, which would otherwise pick the rigs of the
        // previous layout.
        entry.objCamera->SetActive(isSplit || entry.cameraType == Config::MAIN_CAMERA);
    }
    if (splitCameraDisplay) splitCameraDisplay->SetActive(isSplit);
    RegistCamPlayersToFollow(screenType);
    for (const Ref<CameraBehavior>& rig : ActiveRigs(Standing::Include)) rig->UpdateScreen(screenType);
}

void MultipleCamera::ResizeTextures() {
    for (const CameraList& entry : cameraLists) {
        if (entry.camTexture) entry.camTexture->Resize(Screen::Width(), Screen::Height());
    }
}

void MultipleCamera::RegistCamPlayersToFollow(ScreenType screenType) {
    // Clears the ties of the previous layout first, so that repeated changes do not stack up
    // handlers or leave a rig with the wrong player.
    RemoveCamPlayersToFollow();
    RuntimeData& runtime = *RuntimeData::Instance();
    // Ties a rig to a player in two ways: it is told when that player is registered, and it
    // listens to the shakes of the unit the player has at this moment.
    const auto tie = [&](Ref<CameraBehavior> rig, int player) {
        auto& registered = player == 0 ? runtime.OnFirstPlayerRegistered : runtime.OnSecondPlayerRegistered;
        registered.Add(rig.TryGet(), &CameraBehavior::RegistCamPlayerToFollow);
        rig->AddListenerOnShaken(runtime.players.at(player)->CurrentPlayer);
    };

    // In this layout one rig serves both players, so the main rig is tied twice and the others not
    // at all.
    if (screenType == ScreenType::LandscapeZoom) {
        tie(cameraLists.at(0).camera, 0);
        tie(cameraLists.at(0).camera, 1);
    } else {
        // The comparison serves as the player index: the second rig gives 1, while the main rig
        // and the first give 0.
        for (const CameraList& entry : cameraLists) tie(entry.camera, entry.cameraType == Config::SECOND_CAMERA);
    }
}

void MultipleCamera::RemoveCamPlayersToFollow() {
    RuntimeData& runtime = *RuntimeData::Instance();
    // Removes both events and both kinds of tie from every rig, whichever layout made them, so the
    // caller need not know the previous one.
    for (const CameraList& entry : cameraLists) {
        runtime.OnFirstPlayerRegistered.RemoveAllOf(entry.camera.TryGet());
        runtime.OnSecondPlayerRegistered.RemoveAllOf(entry.camera.TryGet());
        for (const auto& slot : runtime.players) entry.camera->RemoveListenerOnShaken(slot->CurrentPlayer);
    }
}

void MultipleCamera::ListenToShakesOf(Ref<Object> unit) {
    for (const CameraList& entry : cameraLists) {
        // Only the main rig listens to these units. The first and second rigs get their shake ties
        // from RegistCamPlayersToFollow.
        if (entry.cameraType == Config::MAIN_CAMERA) entry.camera->AddListenerOnShaken(unit);
    }
}

std::vector<Ref<CameraBehavior>> MultipleCamera::ActiveRigs(Standing standing) const {
    std::vector<Ref<CameraBehavior>> rigs;
    for (const CameraList& entry : cameraLists) {
        // A rig that the layout has switched off is left out, so it keeps its old settings until
        // something is sent while it is on.
        if (!entry.objCamera->IsActiveSelf()) continue;
        if (standing == Standing::Include || !entry.camera->IsStandingCamera()) rigs.push_back(entry.camera);
    }
    return rigs;
}

Ref<CameraBehavior> MultipleCamera::GetCameraByPlayer(int playerIndex) const {
    // In a split screen player 0 gets entry 1 and player 1 gets entry 2, as entry 0 is the main
    // rig. In other layouts both players get entry 0.
    return cameraLists.at(Match::Layout() == ScreenType::LandscapeSplit ? playerIndex + 1 : 0).camera;
}

void MultipleCamera::SetMaxXLimitToAll(float maxLimit) {
    for (const Ref<CameraBehavior>& rig : ActiveRigs(Standing::Include)) rig->maxXLimit = maxLimit;
}

void MultipleCamera::CameraLockOnUlt(bool doUltimate) {
    for (const Ref<CameraBehavior>& rig : ActiveRigs(Standing::Include)) {
        rig->SetDoUltimate(doUltimate);
        // The size is set only at the start. With false, just the flag is cleared, which lets the
        // auto-zoom take over again from the present size.
        if (doUltimate && rig->CamUsed()) rig->CamUsed()->size = rig->defaultViewSize;
    }
}

void MultipleCamera::StopCameraFollowToAll() {
    for (const Ref<CameraBehavior>& rig : ActiveRigs()) rig->StopCameraFollow();
}

void MultipleCamera::UpdateForceDownToAll(bool isForceDown, int playerIndex) {
    // Reaches the rig of one player only. Where the players share the main rig they also share
    // this flag, and the last call decides.
    GetCameraByPlayer(playerIndex)->isForceDown = isForceDown;
}

void MultipleCamera::UpdateIsShakeOnToAll(bool isShakeOn) {
    for (const Ref<CameraBehavior>& rig : ActiveRigs()) rig->SetIsCamShakeOn(isShakeOn);
}

void MultipleCamera::AlterCameraFollowObjectToAll(std::string_view followAlterCode, Ref<Object> newFollowedObject,
                                                  float followAlterDuration, CameraAlterPriority priority,
                                                  float startLerpDuration, float endLerpDuration, bool isPermanent) {
    for (const Ref<CameraBehavior>& rig : ActiveRigs()) {
        // Each rig receives a request of its own under the same code, by which
        // EndAlterCameraFollowToAll later names it.
        rig->AlterCameraFollowObject(followAlterCode, newFollowedObject, followAlterDuration, priority,
                                     startLerpDuration, endLerpDuration, isPermanent);
    }
}

void MultipleCamera::EndAlterCameraFollowToAll(std::string_view followAlterCode, bool resetFollow) {
    for (const Ref<CameraBehavior>& rig : ActiveRigs()) rig->EndAlterCameraFollow(followAlterCode, resetFollow);
}

void MultipleCamera::AlterCameraZoomToAll(std::string_view zoomAlterCode, float scaleTarget, float zoomAlterDuration,
                                          CameraAlterPriority priority, float startLerpDuration, float endLerpDuration,
                                          bool isPermanent) {
    for (const Ref<CameraBehavior>& rig : ActiveRigs()) {
        rig->AlterCameraZoom(zoomAlterCode, scaleTarget, zoomAlterDuration, priority, startLerpDuration,
                             endLerpDuration, isPermanent);
    }
}

void MultipleCamera::CameraLockChangeForAWhileToAll(Ref<Object> objToLock, bool isChange) {
    for (const Ref<CameraBehavior>& rig : ActiveRigs()) rig->CameraLockChangeForAWhile(objToLock, isChange);
}

void MultipleCamera::Check(Problems& problems) const {
    constexpr std::array kOrderOfRigs{Config::MAIN_CAMERA, Config::FIRST_CAMERA, Config::SECOND_CAMERA};
    // Compares length as well as order, so a missing or an extra rig is reported too.
    // GetCameraByPlayer and the shared layout pick rigs by position and depend on this.
    problems.Require(std::ranges::equal(cameraLists, kOrderOfRigs, {}, &CameraList::cameraType),
                     "cameraLists needs the main rig, the first and the second, in that order");
}

}  // namespace tt
