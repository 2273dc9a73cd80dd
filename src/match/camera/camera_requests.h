#pragma once

#include <string>

#include "engine/core.h"
#include "match/time/priority_request.h"

namespace tt {

/// A request for another camera size.
class CameraZoomData {
public:
    CameraZoomData(std::string_view code, float targetCameraSize, float zoomAlterDuration, CameraAlterPriority priority,
                   float initialCameraSize, float startLerpDuration, float endLerpDuration, bool isPermanent);

    float CurrentCameraSize() const { return _currentCameraSize; }
    CameraAlterPriority Priority() const { return _cameraAlterPriority; }
    bool IsDone() const { return _timeline.IsDone(); }
    const std::string& ZoomAlterCode() const { return _zoomAlterCode; }

    void Tick(float deltaTime);
    void EndZoomAlter();

private:
    std::string _zoomAlterCode;
    float _initialCameraSize;
    float _targetCameraSize;
    CameraAlterPriority _cameraAlterPriority;
    RequestTimeline _timeline;
    float _currentCameraSize = 10;
};

/// A request to look at another object. Both ends are tracked as they move.
class CameraFollowingData {
public:
    CameraFollowingData(std::string_view code, Ref<Object> newFollowedObject, float followAlterDuration,
                        CameraAlterPriority priority, Ref<Object> initialFollowedObject, float startLerpDuration,
                        float endLerpDuration, bool isPermanent);

    Vec3 CurrentFollowingPosition() const { return _currentFollowingPosition; }
    Ref<Object> CurrentFollowedObject() const { return _currentFollowedObject; }
    Ref<Object> NewFollowedObject() const { return _newFollowedObject; }
    CameraAlterPriority Priority() const { return _cameraAlterPriority; }
    bool IsDone() const { return _timeline.IsDone(); }
    /// Whether it places the camera itself.
    bool IsLerping() const { return _isLerping; }
    const std::string& FollowAlterCode() const { return _followAlterCode; }

    /// Once one of its objects is gone it keeps its last position, and still runs out.
    void Tick(float deltaTime);
    void EndFollowAlter();

private:
    std::string _followAlterCode;
    Ref<Object> _initialFollowedObject;
    Ref<Object> _newFollowedObject;
    CameraAlterPriority _cameraAlterPriority;
    RequestTimeline _timeline;
    Ref<Object> _currentFollowedObject;
    Vec3 _currentFollowingPosition;
    bool _isLerping = false;
};

}  // namespace tt
