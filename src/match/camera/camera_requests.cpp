/*
 * Blends a camera size or a followed position from a starting value towards a requested one and
 * back, by the weight of a timeline. The owner ticks a request and then reads its current value;
 * ending it early puts that value back to the start at once.
 */
#include "match/camera/camera_requests.h"

namespace tt {

CameraZoomData::CameraZoomData(std::string_view code, float targetCameraSize, float zoomAlterDuration,
                               CameraAlterPriority priority, float initialCameraSize, float startLerpDuration,
                               float endLerpDuration, bool isPermanent)
    : _zoomAlterCode(code),
      _initialCameraSize(initialCameraSize),
      _targetCameraSize(targetCameraSize),
      _cameraAlterPriority(priority),
      _timeline(startLerpDuration, zoomAlterDuration, endLerpDuration, isPermanent) {}

void CameraZoomData::Tick(float deltaTime) {
    _timeline.Advance(deltaTime);
    // Weight 0 gives the initial size and weight 1 the target: from 10 to 5, a weight of 0.5 gives
    // 7.5.
    _currentCameraSize = Lerp(_initialCameraSize, _targetCameraSize, _timeline.Weight());
}

void CameraZoomData::EndZoomAlter() {
    _timeline.End();
    _currentCameraSize = _initialCameraSize;
}

CameraFollowingData::CameraFollowingData(std::string_view code, Ref<Object> newFollowedObject,
                                         float followAlterDuration, CameraAlterPriority priority,
                                         Ref<Object> initialFollowedObject, float startLerpDuration,
                                         float endLerpDuration, bool isPermanent)
    : _followAlterCode(code),
      _initialFollowedObject(initialFollowedObject),
      _newFollowedObject(newFollowedObject),
      _cameraAlterPriority(priority),
      _timeline(startLerpDuration, followAlterDuration, endLerpDuration, isPermanent),
      _currentFollowedObject(isPermanent ? newFollowedObject : initialFollowedObject),
      _isLerping(isPermanent) {
    // A permanent request places the camera even before its first tick, so the new object must
    // exist here. Other requests report the initial object until they are ticked.
    if (isPermanent) _currentFollowingPosition = newFollowedObject->Position();
}

void CameraFollowingData::Tick(float deltaTime) {
    using enum RequestTimeline::Phase;
    _timeline.Advance(deltaTime);
    if (!_initialFollowedObject || !_newFollowedObject) return;

    const RequestTimeline::Phase phase = _timeline.CurrentPhase();
    _isLerping = phase != Over;
    // After the hold the initial object is reported again, even while the position below is still
    // gliding back to it.
    _currentFollowedObject = phase == EasingIn || phase == Holding ? _newFollowedObject : _initialFollowedObject;
    _currentFollowingPosition =
        Lerp(_initialFollowedObject->Position(), _newFollowedObject->Position(), _timeline.Weight());
}

void CameraFollowingData::EndFollowAlter() {
    _timeline.End();
    _currentFollowedObject = _initialFollowedObject;
    if (_initialFollowedObject) _currentFollowingPosition = _initialFollowedObject->Position();
}

}  // namespace tt
