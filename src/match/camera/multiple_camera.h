#pragma once

#include <string>
#include <vector>

#include "core/singleton.h"
#include "engine/core.h"
#include "match/time/priority_request.h"

namespace tt {

class CameraBehavior;
class RenderTexture;
class UI_SplitCameraDisplay;
enum class ScreenType;

/// One rig of the camera set.
struct CameraList {
    std::string cameraType;
    Ref<RenderTexture> camTexture;  ///< Only for a rig that does not draw straight to the screen.
    Ref<Object> objCamera;
    Ref<CameraBehavior> camera;

    TT_RECORD(CameraList, cameraType, camTexture, objCamera, camera)
};

/// The arena's rigs: switches them for the screen layout, ties each to its fighter and passes requests on to them.
/// Requests reach the active rigs, and unless they say otherwise skip the standing one.
class MultipleCamera : public SceneSingleton<MultipleCamera> {
public:
    std::vector<CameraList> cameraLists;  ///< The main rig, then one for each half of a split screen.

    const std::vector<CameraList>& GetCameraList() const { return cameraLists; }
    Ref<CameraBehavior> GetCameraByPlayer(int playerIndex) const;

    /// Also for the standing rig.
    void SetMaxXLimitToAll(float maxLimit);
    /// Also for the standing rig.
    void CameraLockOnUlt(bool doUltimate);
    void StopCameraFollowToAll();
    void UpdateForceDownToAll(bool isForceDown, int playerIndex);
    void UpdateIsShakeOnToAll(bool isShakeOn);
    void AlterCameraFollowObjectToAll(std::string_view followAlterCode, Ref<Object> newFollowedObject,
                                      float followAlterDuration, CameraAlterPriority priority, float startLerpDuration,
                                      float endLerpDuration, bool isPermanent);
    void EndAlterCameraFollowToAll(std::string_view followAlterCode, bool resetFollow);
    void AlterCameraZoomToAll(std::string_view zoomAlterCode, float scaleTarget, float zoomAlterDuration,
                              CameraAlterPriority priority, float startLerpDuration, float endLerpDuration,
                              bool isPermanent);
    void CameraLockChangeForAWhileToAll(Ref<Object> objToLock, bool isChange);

    void Check(Problems& problems) const override;

protected:
    void OnSingletonCreate() override;

private:
    enum class Standing { Skip, Include };

    std::vector<Ref<CameraBehavior>> ActiveRigs(Standing standing = Standing::Skip) const;
    void OnScreenTypeChanged(ScreenType screenType);
    void ResizeTextures();
    void RegistCamPlayersToFollow(ScreenType screenType);
    void RemoveCamPlayersToFollow();
    void ListenToShakesOf(Ref<Object> unit);

    Ref<UI_SplitCameraDisplay> splitCameraDisplay;

    TT_DESCRIBE(MultipleCamera, Component, splitCameraDisplay, cameraLists)
};

/// Marks the parent of the rigs.
class CameraParent : public Component {
    TT_DESCRIBE(CameraParent, Component)
};

}  // namespace tt
