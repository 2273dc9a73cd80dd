#pragma once

#include <optional>

#include "data/definitions/characters.h"
#include "engine/core.h"

namespace tt {

class Button;
class Rect;

/// Offers the way to the campaign that gives a costume of Ridaz.
class UI_DeusMenuAds : public Component {
public:
    void Open(const CharacterUnlockStage& rule);
    void Close();
    void OnBtnCampaignClicked();
    void RedirectToCostumeUnlockStage();

protected:
    void OnStart() override;

private:
    Ref<Rect> rctTrfMainPanel;
    Ref<Button> btnCampaign;
    Ref<Button> btnBack;
    std::optional<CharacterUnlockStage> characterUnlockStage;

    TT_DESCRIBE(UI_DeusMenuAds, Component, rctTrfMainPanel, btnCampaign, btnBack, Close)
};

}  // namespace tt
