/*
 * Grows the DNA bar's fill from the previous count to the present one. Initialize sizes the bar,
 * builds both rows and sets the fill one step back; PlayFillAnimation waits, then sets the target
 * and lets OnFrame move the fill until it arrives. FinishFill then animates the active marker, if
 * there is one, and may save the daily entry.
 */
#include "menus/rewards/ui_mission_fill_progress_controller.h"

#include "core/utils/object_utils.h"
#include "core/utils/ui_utils.h"
#include "data/state/runtime_data.h"
#include "engine/ui/image.h"
#include "menus/missions/dna_count.h"
#include "menus/rewards/costume_reward.h"
#include "menus/rewards/ui_mission_fill_progress.h"

namespace tt {

TT_REGISTER(UI_MissionFillProgressController)

namespace {
constexpr int kDnaCostumes = 3;
}  // namespace

void UI_MissionFillProgressController::Initialize(Shared<Mission> mission, Shared<DailyStage> stage) {
    currentMission = std::move(mission);
    dailyStage = std::move(stage);
    // A fill still waiting from an earlier set-up would otherwise start on the new bar.
    _waitingToFill.Stop();
    isFillActive = false;
    // Set before the fill and the width below, which are both computed from it. The mission needs
    // an unlockedCharacter here.
    barTotal = currentMission->unlockedCharacter->CostumeAmount() * Config::REWARD_LIMIT;

    currentFillTarget = CalculateCurrentFill(DnaCount::CurrentProgress(currentMission) - 1);
    SetDirectFill(currentFillTarget);
    SetDirectWidth(fullBarWidth + WidthOf(barTotal));
    for (const Ref<UI_MissionFillProgress>& row : {fillProgress, barFillProgress}) {
        row->Initialize(barTotal, barWidth, costumeWidth, currentMission, *dailyStage);
    }
    activeCostumeReward = fillProgress->GetCurrentCostumeReward();
    if (activeCostumeReward) activeCostumeReward->SetActive();
}

void UI_MissionFillProgressController::PlayFillAnimation() {
    _waitingToFill = Start(DelayUtils::Delay(delay, [this] { PlayDelayAnimation(); }));
}

void UI_MissionFillProgressController::PlayDelayAnimation() {
    currentFillTarget = CalculateCurrentFill(DnaCount::CurrentProgress(currentMission));
    isFillActive = true;
}

void UI_MissionFillProgressController::FillingProgress() {
    if (!isFillActive) return;
    SetDirectFill(MoveTowards(imgFill->fillAmount, currentFillTarget, fillSpeed * Time::Delta()));
    // The exact comparison relies on MoveTowards ending on the target itself.
    if (imgFill->fillAmount == currentFillTarget) FinishFill();
}

void UI_MissionFillProgressController::FinishFill() {
    isFillActive = false;
    if (activeCostumeReward) activeCostumeReward->PlayAnimation();
    if (dailyStage && dailyStage->unlockedCostumeIndex >= kDnaCostumes)
        RuntimeData::Instance()->SaveDailyData(dailyStage);
}

void UI_MissionFillProgressController::SetDirectFill(float amount) { imgFill->fillAmount = amount; }

void UI_MissionFillProgressController::SetDirectWidth(float width) { RectTransformUtils::SetSizeDeltaX(rctTrf, width); }

float UI_MissionFillProgressController::WidthOf(int steps) const {
    const int markers = steps / Config::REWARD_LIMIT;
    return static_cast<float>(steps) * barWidth + static_cast<float>(markers) * costumeWidth;
}

float UI_MissionFillProgressController::CalculateCurrentFill(int progress) const {
    if (progress < 1 || barTotal < 1) return 0;
    // With segments 10 wide, markers 20, a limit of 5, 15 steps and no extra width, the bar is 210
    // wide: 4 steps fill 40/210, while the fifth brings in its marker and fills 70/210.
    return WidthOf(std::min(progress, barTotal)) / (fullBarWidth + WidthOf(barTotal));
}

float UI_MissionFillProgressController::CalculateCurrentFill(int progress, int maxProgress) {
    return static_cast<float>(progress - 1) / static_cast<float>(maxProgress);
}

}  // namespace tt
