/*
 * Builds a row of bar segments and costume markers under rctFilled. Initialize clears the old row,
 * then adds segments step by step, with a marker after each REWARD_LIMIT of them. The lists it
 * fills serve the later calls: Recolor goes over the bars, ToggleAnimator over their animators,
 * and GetCurrentCostumeReward picks a marker by the DNA count of the mission that Initialize
 * stored.
 */
#include "menus/rewards/ui_mission_fill_progress.h"

#include "core/color_tint.h"
#include "core/utils/ui_utils.h"
#include "data/saves/daily_records.h"
#include "engine/animation/animator.h"
#include "engine/ui/image.h"
#include "menus/missions/dna_count.h"
#include "menus/rewards/costume_reward.h"
#include "menus/rewards/scaller_helper.h"

namespace tt {

TT_REGISTER(UI_MissionFillProgress)

namespace {

void FitTo(Ref<Object> piece, float width) {
    if (const Ref<ScallerHelper> scaler = piece->Get<ScallerHelper>()) {
        scaler->SetFixWidth(width);
    } else {
        RectTransformUtils::SetSizeDeltaX(piece->Get<Rect>(), width);
    }
}

void DestroyAll(std::vector<Ref<Object>>& pieces) {
    for (const Ref<Object>& piece : pieces) DestroyNow(piece);
    pieces.clear();
}

}  // namespace

void UI_MissionFillProgress::Initialize(int barTotal, float barWidth, float costumeWidth, Shared<Mission> mission,
                                        const DailyStage& dailyStage) {
    currentMission = std::move(mission);
    DestroyBars();
    DestroyCostumeRewards();
    const Color theme = ColorTint::Instance()->GetCurrentDailyMissionColor(dailyStage.missionIndex);
    for (int step = 1; step <= barTotal; ++step) {
        AddBar(barWidth);
        // With a limit of 5 and 15 steps, markers would follow steps 5, 10 and 15.
        if (step % Config::REWARD_LIMIT == 0) AddCostumeReward(costumeWidth, theme);
    }
    // Comes after the loop because it colours the bars that exist at that moment; markers keep the
    // theme colour.
    if (isRecolored) Recolor(NewColor);
}

void UI_MissionFillProgress::AddBar(float width) {
    const Ref<Object> bar = Instantiate(barPrefabs.at(bars.size() % barPrefabs.size()), rctFilled);
    FitTo(bar, width);
    bars.push_back(bar);
    if (const Ref<Animator> animator = bar->Get<Animator>()) barAnimators.push_back(animator);
}

void UI_MissionFillProgress::AddCostumeReward(float width, Color color) {
    // The list's size before the push is the new marker's index: index 0 has a goal of one
    // REWARD_LIMIT, index 1 of two. costumeDisplays needs an entry for each marker.
    const int costume = static_cast<int>(currentCostumeReward.size());
    const Ref<Object> marker = Instantiate(costumePrefab, rctFilled);
    if (const Ref<CostumeReward> reward = marker->Get<CostumeReward>()) {
        reward->Initialize(DnaCount::CurrentProgress(currentMission), (costume + 1) * Config::REWARD_LIMIT,
                           currentMission->unlockedCharacter->costumeDisplays.at(costume), color);
    }
    FitTo(marker, width);
    currentCostumeReward.push_back(marker);
}

void UI_MissionFillProgress::DestroyBars() {
    DestroyAll(bars);
    barAnimators.clear();
}

void UI_MissionFillProgress::DestroyCostumeRewards() { DestroyAll(currentCostumeReward); }

void UI_MissionFillProgress::Recolor(Color color) {
    for (const Ref<Object>& bar : bars) {
        if (const Ref<Image> image = bar->Get<Image>()) image->color = color;
    }
}

void UI_MissionFillProgress::ToggleAnimator(bool isActive) {
    for (const Ref<Animator>& animator : barAnimators) {
        // An animator already in the wanted state is left alone, so a repeated call doesn't
        // restart it.
        if (animator->IsEnabled() == isActive) continue;
        animator->Rebind();
        animator->Update(0);
        animator->SetEnabled(isActive);
    }
}

Ref<CostumeReward> UI_MissionFillProgress::GetCurrentCostumeReward() const {
    // Taking 1 off keeps a just completed set with its own marker: with a limit of 5, counts 1 to
    // 5 give index 0 and 6 gives 1. The max holds a count of 0 at index 0.
    const int costume = std::max(DnaCount::CurrentProgress(currentMission) - 1, 0) / Config::REWARD_LIMIT;
    if (costume >= std::ssize(currentCostumeReward)) return {};
    return currentCostumeReward[costume]->Get<CostumeReward>();
}

void UI_MissionFillProgress::Check(Problems& problems) const {
    problems.Require(!barPrefabs.empty() && costumePrefab, "needs barPrefabs and a costumePrefab");
}

}  // namespace tt
