/*
 * Queues shakes, lets them run down and moves the camera by the strongest, with normal and
 * priority shakes in separate lists. Both lists share one swing state, and the pause flag decides
 * which of them moves the camera. Successive swings of a shake head for opposite sides.
 */
#include "match/camera/camera_shaker.h"

namespace tt {
namespace {

void SortStrongestFirst(std::vector<Shared<CameraShakeData>>& shakes) {
    std::ranges::stable_sort(shakes, std::ranges::greater{},
                             [](const Shared<CameraShakeData>& shake) { return shake->CurrentShakeAmount(); });
}

/// A swing answers the one before it; the first goes where it is told, or anywhere.
float NextDirection(float previous, float initial) {
    if (previous != 0) return -previous;
    // The size is kept along with the sign: an initial 0.5 makes the following swings alternate
    // between -0.5 and 0.5.
    if (initial != 0) return initial;
    return Random::Value() > 0.5f ? 1 : -1;
}

}  // namespace

void CameraShaker::Add(ShakeData& shake) {
    shake.UpdateShakeAmount(std::min(shake.ShakeAmount(), shakeAmountLimit));
    Shakes& queue = shake.IsPriority() ? priorityCameraShakeDataQueue : cameraShakeDataQueue;
    queue.push_back(MakeShared<CameraShakeData>(shake));
}

void CameraShaker::PlayNormal(Object& camera, bool isGamePaused) {
    Run(cameraShakeDatas, cameraShakeDataQueue, camera, !isGamePaused, Time::kStep);
}

void CameraShaker::PlayPriority(Object& camera, bool isGamePaused) {
    Run(priorityCameraShakeDatas, priorityCameraShakeDataQueue, camera, isGamePaused, Time::UnscaledDelta());
}

void CameraShaker::Run(Shakes& live, Shakes& queue, Object& camera, bool isPlaying, float seconds) {
    // New shakes join at the back, so even a stronger one waits for the sort at the end of this
    // run if others are live.
    live.insert(live.end(), queue.begin(), queue.end());
    queue.clear();

    if (isPlaying) {
        for (const Shared<CameraShakeData>& shake : live) shake->Tick(seconds);
        if (isCamShakeOn && !live.empty()) {
            Swing(live.front(), camera, seconds);
        } else {
            ResetSwing();
            camera.SetLocalPosition(
                Lerp(camera.LocalPosition(), originalCamShakePos, resetCamShakePosSpeed * Time::kStep));
        }
    }

    std::erase_if(live, [](const Shared<CameraShakeData>& shake) { return !shake->IsShaking(); });
    SortStrongestFirst(live);
}

void CameraShaker::Swing(Shared<CameraShakeData> strongest, Object& camera, float seconds) {
    if (strongest != currentShakeData) {
        ResetSwing();
        currentShakeData = strongest;
        ChooseTarget(strongest->Data().ShakeInitialAxis());
    }
    shakeFreqTimer += seconds;
    // ShakeFreq is used as the seconds between swings. With 0.05 and steps of 0.02, the timer
    // passes it at 0.06 on the third step, and the extra 0.01 is dropped.
    if (shakeFreqTimer >= strongest->Data().ShakeFreq()) {
        ChooseTarget({});
        shakeFreqTimer = 0;
    }
    // With a share of 0.7, the camera has covered 0.7 of the way after one step and 0.91 after
    // two.
    camera.SetLocalPosition(Lerp(camera.LocalPosition(), shakeTargetPos, shakeSmoothing));
}

void CameraShaker::ChooseTarget(Vec2 initialAxis) {
    shakeDirectionX = NextDirection(shakeDirectionX, initialAxis.x);
    shakeDirectionY = NextDirection(shakeDirectionY, initialAxis.y);
    // Reads currentShakeData, which Swing must therefore set before it chooses a target.
    const Vec2 reach = currentShakeData->Data().ShakeAxisMod() * currentShakeData->CurrentShakeAmount();
    shakeTargetPos = {reach.x * shakeDirectionX, reach.y * shakeDirectionY, originalCamShakePos.z};
}

void CameraShaker::ResetSwing() {
    shakeTargetPos = {0, 0, originalCamShakePos.z};
    shakeDirectionX = 0;
    shakeDirectionY = 0;
    shakeFreqTimer = 0;
}

}  // namespace tt
