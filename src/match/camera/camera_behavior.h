#pragma once

#include <string>

#include "engine/core.h"
#include "match/camera/camera_requests.h"
#include "match/camera/camera_shaker.h"

namespace tt {

class BG_Still;
class Camera;
class CharacterMainController;
class ViewPointData;
enum class ScreenType;

/// One camera rig of the arena. Following moves the rig and shakes move the camera within it, so the two add up.
class CameraBehavior : public Component {
public:
    // The edges of the section, which the view stays within sideways and its centre vertically.
    float minXLimit = -1000;
    float maxXLimit = 1000;
    float minYLimit = -1000;
    float maxYLimit = 1000;
    // The range of the auto-zoom; 0 leaves it free.
    float minOrthoSize = 0;
    float maxOrthoSize = 0;
    Ref<Object> objMid;          ///< Between two duellists.
    float defaultViewSize = 15;  ///< What the followed unit asks for.
    bool isForceDown = false;    ///< The player holds the stick down, and the view drops.
    /// Where the on-screen controls lie, as shares of the screen: in from the left edge, in from the right, up from
    /// the bottom. At a wall the view goes past it by as much as the controls cover, so that the fighter stands
    /// beside them; the shared view of a duel holds the fighters' feet above them.
    Vec3 controlsFootprint{0};

    const std::string& CameraType() const { return cameraType; }
    /// The main rig behind a split screen, which follows no player and takes few requests.
    bool IsStandingCamera() const;
    Ref<Object> CamTransform() const { return camTransform; }
    Ref<Camera> CamUsed() const { return camUsed; }

    Ref<Object> DefaultObjToFollow() const { return defaultObjToFollow; }
    void SetDefaultObjToFollow(Ref<Object> object) { defaultObjToFollow = object; }
    /// What it follows when no request is in force.
    Ref<Object> CurrentObjToFollow() const { return currentObjToFollow; }
    void SetCurrentObjToFollow(Ref<Object> object) { currentObjToFollow = object; }
    /// What it follows in this frame: for a fighter, its view point.
    Ref<Object> ObjToFollow() const { return objToFollow; }
    void SetObjToFollow(Ref<Object> object) { objToFollow = object; }

    float CurrentOrtho() const { return currentOrtho; }
    void SetCurrentOrtho(float size) { currentOrtho = size; }
    float DefaultCamSize() const { return defaultCamSize; }
    void SetDefaultCamSize(float size);
    bool IsCamShakeOn() const { return shaker.isCamShakeOn; }
    void SetIsCamShakeOn(bool isOn) { shaker.isCamShakeOn = isOn; }
    /// Suspends the auto-zoom.
    bool DoUltimate() const { return doUltimate; }
    void SetDoUltimate(bool value) { doUltimate = value; }

    // The world points at the edges of the screen. After StopCameraFollow they are the last ones asked for.
    /// At the whole pixel at or below half the width: on a screen of odd width, half a pixel left of the others.
    Vec3 UpperCenter();
    Vec3 BottomCenter() { return ScreenPoint(bottomCenter, {0.5f, 0}); }
    Vec3 LefCenter() { return ScreenPoint(leftCenter, {0, 0.5f}); }
    Vec3 RightCenter() { return ScreenPoint(rightCenter, {1, 0.5f}); }
    Vec3 MidCenter() { return ScreenPoint(midCenter, {0.5f, 0.5f}); }
    float UpperY() { return UpperCenter().y; }
    float BottomY() { return BottomCenter().y; }
    float LefX() { return LefCenter().x; }
    float RightX() { return RightCenter().x; }

    /// Makes the present size the default one, unless the layout zooms by itself.
    void UpdateDefaultCamUsed();
    /// Makes the size that the view asks for on this layout the default one, unless the layout zooms by itself. The
    /// camera itself only takes that size when it next looks at the view.
    void UpdateDefaultCamUsed(const ViewPointData& view);
    void UpdateScreen(ScreenType screenType);
    void RegistCamPlayerToFollow(Ref<Object> item);
    void UpdateObjectToFollow(Ref<Object> followedObject);
    /// Looks at another object, or back again, without a request.
    void CameraLockChangeForAWhile(Ref<Object> objToLock, bool isChange);
    /// For the rest of the match the rig neither follows nor shakes.
    void StopCameraFollow();

    /// A `scaleTarget` of 2 halves the view.
    void AlterCameraZoom(std::string_view zoomAlterCode, float scaleTarget, float zoomAlterDuration,
                         CameraAlterPriority priority, float startLerpDuration, float endLerpDuration,
                         bool isPermanent);
    void EndCameraZoom(std::string_view zoomAlterCode);
    void AlterCameraFollowObject(std::string_view followAlterCode, Ref<Object> newFollowedObject,
                                 float followAlterDuration, CameraAlterPriority priority, float startLerpDuration,
                                 float endLerpDuration, bool isPermanent);
    void EndAlterCameraFollow(std::string_view followAlterCode, bool resetFollow);

    void AddListenerOnShaken(Ref<Object> object);
    void RemoveListenerOnShaken(Ref<Object> object);
    void CharacterCameraBroadcasteShaken(ShakeData& shakeData) { shaker.Add(shakeData); }

    void Check(Problems& problems) const override;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnStep() override;
    void OnLateFrame() override;

private:
    Vec3 ScreenPoint(Vec3& latest, Vec2 share) const;
    void LookAhead();
    Vec2 CameraCondong();
    void AutoZoom();
    void Follow();
    /// The height of the shared view's centre that puts the lower duellist's feet above the controls.
    std::optional<float> DuelViewAboveControls() const;
    void ApplyZoomRequest();
    void ApplyFollowRequest();

    std::string cameraType;
    Ref<Object> camTransform;
    Ref<Camera> camUsed;
    Ref<BG_Still> bgStill;
    float xSpeed = 4;  ///< Shares of the remaining way per second.
    float ySpeed = 4;
    Vec2 distanceOffset;  ///< The room that the auto-zoom wants besides the distance between the fighters.
    CameraShaker shaker;

    Ref<Object> defaultObjToFollow;
    Ref<Object> currentObjToFollow;
    Ref<Object> objToFollow;
    Ref<CharacterMainController> characterToFollow;
    Vec2 offset;
    float valueUpfloat = 0;  ///< How far the view has crept up during this rise.
    float currentOrtho = 0;
    float defaultCamSize = 10;
    bool canUpdateOrthographicSize = false;
    bool isCameraFollowAltered = false;
    bool doUltimate = false;
    RequestList<CameraZoomData> cameraZoomDatas;
    RequestList<CameraFollowingData> cameraFollowDatas;
    Vec3 upperCenter, bottomCenter, leftCenter, rightCenter, midCenter;

    TT_DESCRIBE(CameraBehavior, Component, cameraType, camTransform, camUsed, bgStill, xSpeed, ySpeed, distanceOffset,
                shaker)
};

}  // namespace tt
