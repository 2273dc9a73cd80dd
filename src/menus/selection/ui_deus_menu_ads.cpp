/*
 * Shows a panel that leads to the campaign behind a Ridaz costume. Open stores the rule, the
 * campaign button follows it, and Close forgets it.
 */
#include "menus/selection/ui_deus_menu_ads.h"

#include "engine/ui/button.h"
#include "engine/ui/rect.h"
#include "menus/campaign/ui_campaign_panel_flow.h"
#include "menus/selection/unlock_redirect.h"

namespace tt {

TT_REGISTER(UI_DeusMenuAds)

void UI_DeusMenuAds::OnStart() {
    btnCampaign->onClick.Add(this, &UI_DeusMenuAds::OnBtnCampaignClicked);
    btnBack->onClick.Add(this, &UI_DeusMenuAds::Close);
}

void UI_DeusMenuAds::Open(const CharacterUnlockStage& rule) {
    rctTrfMainPanel->Owner()->SetActive(true);
    characterUnlockStage = rule;
}

void UI_DeusMenuAds::Close() {
    characterUnlockStage.reset();
    rctTrfMainPanel->Owner()->SetActive(false);
}

void UI_DeusMenuAds::OnBtnCampaignClicked() {
    // Must come before Close, which resets the rule that the redirect reads.
    RedirectToCostumeUnlockStage();
    Close();
}

void UI_DeusMenuAds::RedirectToCostumeUnlockStage() {
    if (!characterUnlockStage) return;
    const CampaignType campaign = characterUnlockStage->CampaignToUnlock();
    // Titan and Dominator go to their character panel; other campaigns go straight to the stage
    // map.
    const bool startsWithFighter = campaign == CampaignType::Titan || campaign == CampaignType::Dominator;
    RedirectToUnlock(*characterUnlockStage, startsWithFighter ? CharacterPanelOf(campaign) : StageMapOf(campaign));
}

}  // namespace tt
