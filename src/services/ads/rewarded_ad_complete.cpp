/*
 * Carries out two kinds of reward. Cash is paid as soon as it is granted, and the screen changes
 * with it; a revive is only noted, and takes place when the ad closes.
 */
#include "services/ads/rewarded_ad_complete.h"

#include "data/state/player_money_manager.h"
#include "engine/ui/canvas_group.h"
#include "match/pause_manager.h"
#include "match/revive_system.h"
#include "stage/level.h"

namespace tt {

TT_REGISTER(RewardedAdComplete)
TT_REGISTER(AdComplete_Cash)
TT_REGISTER(AdComplete_Revive)

void AdComplete_Cash::GetReward() {
    // The manager's reward event reaches every GetAdRewards that has subscribed, so this test
    // keeps an inactive screen from paying too.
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
    // Taking the flag makes one reward worth one revive. A close without a reward skips this
    // block.
    if (std::exchange(isRevive, false)) {
        // Not by IsStageComplete, which also holds at the open exit between two sections, where a revive is still due.
        const bool hasSectionToPlay = static_cast<bool>(Level::Instance()->CurrentSection());
        reviveSystem->ReviveChoice(hasSectionToPlay);
        PauseManager::Instance()->Resume();
        reviveSystem->HoldFalseRevive();
    }
    // Cleared on both paths, so that closing without a reward also ends the reviving time.
    reviveSystem->isRevivingTime = false;
}

}  // namespace tt
