#pragma once

#include <vector>

#include "match/camera/shake_data.h"

namespace tt {

/// Swings a camera around its rest position within the rig. Of the live shakes only the strongest is played.
class CameraShaker {
public:
    bool isCamShakeOn = true;  ///< Off, shakes still run out, unseen.

    /// A shake above the limit is lowered to it, in the record itself, so that whoever hears of it after this rig
    /// hears of the lowered shake.
    void Add(ShakeData& shake);
    /// Each physics step. Normal shakes wait while the game is paused.
    void PlayNormal(Object& camera, bool isGamePaused);
    /// After each frame. Priority shakes wait until the game is paused.
    void PlayPriority(Object& camera, bool isGamePaused);
    void Snap(Object& camera) const { camera.SetLocalPosition(originalCamShakePos); }

private:
    using Shakes = std::vector<Shared<CameraShakeData>>;

    void Run(Shakes& live, Shakes& queue, Object& camera, bool isPlaying, float seconds);
    void Swing(Shared<CameraShakeData> strongest, Object& camera, float seconds);
    void ChooseTarget(Vec2 initialAxis);
    void ResetSwing();

    float shakeAmountLimit = 1.5f;  ///< World units.
    float shakeSmoothing = 0.7f;    ///< The share of the way to the target that one step covers.
    Vec3 originalCamShakePos;
    float resetCamShakePosSpeed = 12;

    Shakes cameraShakeDatas;
    Shakes cameraShakeDataQueue;
    Shakes priorityCameraShakeDatas;
    Shakes priorityCameraShakeDataQueue;
    Shared<CameraShakeData> currentShakeData;
    Vec3 shakeTargetPos;
    float shakeFreqTimer = 0;
    float shakeDirectionX = 0;
    float shakeDirectionY = 0;

    TT_RECORD(CameraShaker, shakeAmountLimit, shakeSmoothing, originalCamShakePos, resetCamShakePosSpeed)
};

}  // namespace tt
