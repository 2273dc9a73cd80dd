#pragma once

#include <string>
#include <vector>

#include "core/game_types.h"
#include "engine/core.h"

namespace tt {

class Button;
class Image;
class Text;
class UI_CampaignProgress;

/// One stage that must be won before a card opens.
struct StageUnlock {
    bool collected = false;
    std::string romawiStage;  ///< The stage's number as the card shows it.
    CampaignType unlockOn = CampaignType::Rampage;
    Ref<Object> objUnlock;  ///< The tick.
    Ref<Text> text;

    TT_RECORD(StageUnlock, romawiStage, unlockOn, objUnlock, text)
};

struct CampaignButton {
    bool isUseLock = true;                  ///< The conditions follow the campaign's unlock flags.
    std::vector<StageUnlock> stageUnlocks;  ///< One for each of those flags.
    Ref<Button> btnCampaign;
    Ref<Image> mainImage;
    Ref<Image> backLockImage;

    void ShowMainImage(bool isShow);
    void UpdatePanel(int index, bool isCollected);

    TT_RECORD(CampaignButton, isUseLock, stageUnlocks, btnCampaign, mainImage, backLockImage)
};

/// A campaign's card: its name and progress, or what it takes to open it.
class UI_CampaignPanel : public Component {
public:
    void Check(Problems& problems) const override;

protected:
    void OnEnable() override;

private:
    void UpdateCard();
    void ShowComingSoon();
    void ShowLocked();
    void ShowTitle();

    bool debugUseVisual = false;  ///< Keeps the look that the content gives it.
    bool isComingSoon = false;
    CampaignType type = CampaignType::Rampage;
    Ref<UI_CampaignProgress> campaignProgress;
    CampaignButton campaignButton;
    Ref<Text> txtCampaign;

    TT_DESCRIBE(UI_CampaignPanel, Component, debugUseVisual, isComingSoon, type, campaignProgress, campaignButton,
                txtCampaign)
};

}  // namespace tt
