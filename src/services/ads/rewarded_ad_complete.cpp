#include "services/ads/rewarded_ad_complete.h"

#include "data/state/player_money_manager.h"
#include "engine/ui/canvas_group.h"
#include "match/pause_manager.h"
#include "match/revive_system.h"
#include "stage/level.h"
#include "stage/stage_generator.h"

namespace tt {
namespace {

/// The level also counts as complete at the open exit between two sections, where a revive is still due.
bool IsWholeStageWon() {
    const Ref<Level> level = StageGenerator::Instance()->GetLevel();
    return level->IsStageComplete() && level->currentStage + 1 >= std::ssize(level->stages);
}

}  // namespace

TT_REGISTER(RewardedAdComplete)
TT_REGISTER(AdComplete_Cash)
TT_REGISTER(AdComplete_Revive)

void AdComplete_Cash::GetReward() {
    if (!Owner()->IsActive()) return;
    PlayerMoneyManager::Instance()->AddMoney(moneyReward);
    Log::Debug("Money EXTRA");
    if (objectShowAfterGetReward) objectShowAfterGetReward->SetActive(true);
    if (const Ref<CanvasGroup> canvasGroup = Get<CanvasGroup>()) canvasGroup->alpha = 0;
    for (const Ref<Object>& object : objectHideAfterGetReward) object->SetActive(false);
}

void AdComplete_Revive::GetReward() {
    if (Owner()->IsActive()) isRevive = true;
}

void AdComplete_Revive::RewardAdClosed() {
    const Ref<ReviveSystem> reviveSystem = ReviveSystem::Instance();
    if (std::exchange(isRevive, false)) {
        reviveSystem->ReviveChoice(!IsWholeStageWon());
        PauseManager::Instance()->Resume();
        reviveSystem->HoldFalseRevive();
    }
    reviveSystem->isRevivingTime = false;
}

}  // namespace tt
