/*
 * Decides on enabling which of three faces a campaign's card shows: coming soon, locked, or open
 * with title and progress. UpdateCard picks the face and, on the way, sets the collected flag of
 * the unlock conditions. OnEnable then reads those flags to decide whether the card can be
 * pressed, so the update has to come first.
 */
#include "menus/campaign/ui_campaign_panel.h"

#include "core/color_tint.h"
#include "core/utils/color_utils.h"
#include "data/state/runtime_data.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "menus/campaign/ui_campaign_progress.h"

namespace tt {

TT_REGISTER(UI_CampaignPanel)

void CampaignButton::ShowMainImage(bool isShow) {
    btnCampaign->interactable = isShow;
    mainImage->Owner()->SetActive(isShow);
    backLockImage->Owner()->SetActive(!isShow);
}

void CampaignButton::UpdatePanel(int index, bool isCollected) {
    StageUnlock& condition = stageUnlocks.at(index);
    const Color color = ColorTint::Instance()->GetCampaignColor(condition.unlockOn);
    // Just the campaign's name takes the campaign's colour; the rest keeps that of the text.
    condition.text->text = fmt::format("Complete Stage {} On <color=#{}>{}</color> Campaign", condition.romawiStage,
                                       ColorUtils::GetStringFromColor(color), EnumName(condition.unlockOn));
    condition.objUnlock->SetActive(isCollected);
    condition.collected = isCollected;
}

void UI_CampaignPanel::OnEnable() {
    if (!debugUseVisual) UpdateCard();
    // This overrides what ShowMainImage set. An empty list counts as fulfilled, so a campaign
    // without conditions can be pressed.
    campaignButton.btnCampaign->interactable =
        std::ranges::all_of(campaignButton.stageUnlocks, &StageUnlock::collected);
}

void UI_CampaignPanel::UpdateCard() {
    if (isComingSoon) return ShowComingSoon();
    // A campaign without conditions is not checked for being unlocked and goes straight to its
    // title.
    if (!campaignButton.stageUnlocks.empty()) {
        if (!RuntimeData::Instance()->IsCampaignUnlock(type)) return ShowLocked();
        campaignButton.ShowMainImage(true);
        // An unlocked campaign counts as having met every condition; otherwise OnEnable would keep
        // its button disabled.
        for (StageUnlock& condition : campaignButton.stageUnlocks) condition.collected = true;
    }
    ShowTitle();
    campaignProgress->Show(type);
}

void UI_CampaignPanel::ShowComingSoon() {
    txtCampaign->color = ColorUtils::GetColorFromString("6A6564");
    txtCampaign->text = "???";
    campaignProgress->Lock();
}

void UI_CampaignPanel::ShowLocked() {
    campaignProgress->Lock();
    campaignButton.ShowMainImage(false);
    // Without the lock, the texts and ticks of the conditions stay as they are.
    if (!campaignButton.isUseLock) return;
    const std::vector<bool> flags = RuntimeData::Instance()->GetUnlockCampaignDatas(type);
    // Flag i belongs to condition i, so there must be at least as many conditions as flags, or
    // at() in UpdatePanel throws.
    for (int i = 0; i < std::ssize(flags); ++i) campaignButton.UpdatePanel(i, flags[i]);
}

void UI_CampaignPanel::ShowTitle() {
    txtCampaign->text = fmt::format("{} Campaign", EnumName(type));
    txtCampaign->color = ColorTint::Instance()->GetCampaignColor(type);
}

void UI_CampaignPanel::Check(Problems& problems) const {
    // The flags that RuntimeData::InstantiateCampaignUnlockData gives a campaign that starts locked.
    const int flags = type == CampaignType::Gaia ? 2 : type > CampaignType::Gaia ? 1 : 0;
    // Gaia needs two entries, a later campaign one and an earlier one none. A card that is coming
    // soon is exempt, because UpdateCard returns before it looks at them.
    problems.Require(isComingSoon || std::ssize(campaignButton.stageUnlocks) == flags,
                     "the card of {} needs {} stageUnlocks, one for each unlock flag", EnumName(type), flags);
}

}  // namespace tt
