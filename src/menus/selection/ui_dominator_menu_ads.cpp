/*
 * Runs the panel that offers the Dominator token. The video route subscribes to the ads service,
 * grants the token on reward and closes; the mission route closes the panel and moves the menu to
 * the daily missions. Closing or disabling the panel ends the wait for a reward.
 */
#include "menus/selection/ui_dominator_menu_ads.h"

#include "data/state/character_selection.h"
#include "data/state/progress_utils.h"
#include "data/state/runtime_data.h"
#include "engine/ui/button.h"
#include "engine/ui/rect.h"
#include "menus/menu_handler.h"
#include "menus/missions/btn_ads_updater.h"
#include "menus/missions/ui_mission_panel_flow.h"
#include "menus/selection/dominator_token.h"
#include "menus/selection/ui_character_selection.h"
#include "menus/versus/ui_versus_character_select.h"
#include "menus/versus/ui_versus_panel_flow.h"
#include "services/ads/ads_manager.h"

namespace tt {

TT_REGISTER(UI_DominatorMenuAds)

void UI_DominatorMenuAds::OnStart() {
    btnToAds->BtnAds()->onClick.Add(this, &UI_DominatorMenuAds::OpenDominatorAds);
    btnBack->onClick.Add(this, &UI_DominatorMenuAds::CloseDominatorMenuAds);
    btnToMission->onClick.Add(this, &UI_DominatorMenuAds::OpenMissionPanel);
}

void UI_DominatorMenuAds::OpenDominatorMenuAds() {
    if (!DominatorToken::IsHeld()) rctTrfMainPanel->Owner()->SetActive(true);
}

void UI_DominatorMenuAds::CloseDominatorMenuAds() {
    StopWaitingForReward();
    rctTrfMainPanel->Owner()->SetActive(false);
}

void UI_DominatorMenuAds::OpenMissionPanel() {
    // While missions are locked, the panel stays open and nothing else changes.
    if (!ProgressUtils::CheckUnlockMode(GameMode::Mission)) return;
    CloseDominatorMenuAds();
    const Ref<MenuHandler> menu = MenuHandler::Instance();
    if (!menu) return;
    if (menu->GetMenuBranch() == MenuBranch::Mission) {
        // Already in the mission branch, so it is enough to go back to the saved pick and switch
        // panels.
        menu->missionFlow->UICharacterSelection()->UseSelectedCharacter(false);
        menu->missionFlow->SetType(MissionPanelType::MissionPanel);
        return;
    }
    const Ref<RuntimeData> runtimeData = RuntimeData::Instance();
    if (menu->GetMenuBranch() == MenuBranch::Versus) {
        // Moves the side off a locked pick before the versus screen is left.
        menu->versusFlow->VersusCharacterSelect()->CheckAvailableCharacter();
        runtimeData->SetLastestVersusPanelType(VersusPanelType::SelectPanel);
    }
    runtimeData->ResetPlayers();
    runtimeData->SetLastestCampaignPanelType(CampaignPanelType::SelectPanel);
    menu->SetMenuBranch(MenuBranch::Mission);
}

// It listens for this one video only, so that a video cut short is not paid for by some later one.
void UI_DominatorMenuAds::OpenDominatorAds() {
    const Ref<AdsManager> ads = AdsManager::Instance();
    // Drops earlier subscriptions, so that a second press can't register GetReward twice.
    StopWaitingForReward();
    ads->OnRewardedAdRewarded.Add(this, &UI_DominatorMenuAds::GetReward);
    ads->OnRewardedAdClosed.Add(this, &UI_DominatorMenuAds::StopWaitingForReward);
    ads->ShowVideo();
}

void UI_DominatorMenuAds::GetReward() {
    // Granted before the raise, so that listeners to onReward already find the token granted.
    DominatorToken::Grant();
    onReward.Raise();
    CloseDominatorMenuAds();
}

void UI_DominatorMenuAds::StopWaitingForReward() {
    const Ref<AdsManager> ads = AdsManager::Instance();
    // OnDisable also comes through here, when the ads service may no longer exist.
    if (!ads) return;
    ads->OnRewardedAdRewarded.RemoveAllOf(this);
    ads->OnRewardedAdClosed.RemoveAllOf(this);
}

}  // namespace tt
