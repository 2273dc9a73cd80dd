#pragma once

#include "engine/core.h"

namespace tt {

class CostumeReward;
class Image;
class Rect;
class UI_MissionFillProgress;
struct DailyStage;
struct Mission;

/// The DNA bar of the win panel. It opens at the count before the latest gain, and grows by that one step.
class UI_MissionFillProgressController : public Component {
public:
    void Initialize(Shared<Mission> mission, Shared<DailyStage> stage);
    /// After `delay`.
    void PlayFillAnimation();
    /// The same at once.
    void PlayDelayAnimation();
    void StartFillingProgress() { isFillActive = true; }
    void StopFillingProgress() { isFillActive = false; }
    /// Aims at a share of the bar.
    void UpdateProgress(float progress) { currentFillTarget = std::clamp(progress, 0.0f, 1.0f); }
    void SetDirectFill(float amount);
    void ResetFill() { SetDirectFill(0); }
    void SetDirectWidth(float width);

    /// The share of the bar that so many steps cover, with the markers that they reach.
    float CalculateCurrentFill(int progress) const;
    static float CalculateCurrentFill(int progress, int maxProgress);

protected:
    void OnFrame() override { FillingProgress(); }

private:
    float WidthOf(int steps) const;
    void FillingProgress();
    void FinishFill();

    Ref<Rect> rctTrf;
    float barWidth = 0;                           ///< Of one segment.
    float costumeWidth = 0;                       ///< Of one marker.
    float fullBarWidth = 0;                       ///< What the bar has beyond its segments and markers.
    Ref<UI_MissionFillProgress> fillProgress;     ///< The row whose marker is animated.
    Ref<UI_MissionFillProgress> barFillProgress;  ///< A second row of the same shape.
    Ref<Image> imgFill;
    float delay = 0.5f;
    float fillSpeed = 0.1f;  ///< Shares of the bar in a second.

    int barTotal = 0;
    Shared<Mission> currentMission;
    Shared<DailyStage> dailyStage;
    float currentFillTarget = 0;
    bool isFillActive = false;
    Ref<CostumeReward> activeCostumeReward;
    RoutineHandle _waitingToFill;

    TT_DESCRIBE(UI_MissionFillProgressController, Component, rctTrf, barWidth, costumeWidth, fullBarWidth, fillProgress,
                barFillProgress, imgFill, delay, fillSpeed, PlayDelayAnimation, StartFillingProgress,
                StopFillingProgress, UpdateProgress, SetDirectFill, ResetFill, SetDirectWidth)
};

}  // namespace tt
