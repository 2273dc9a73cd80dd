#pragma once

#include <functional>
#include <vector>

#include "core/game_types.h"
#include "engine/core.h"
#include "menus/object_lists.h"

namespace tt {

class AnimationCameraMenu;
class UI_CharacterSelection;

using PanelCampaignObject = PanelGroup<CampaignPanelType>;

struct CampaignHandler {
    CampaignType type = CampaignType::Rampage;
    Ref<UI_CharacterSelection> uiCharacterSelection;

    TT_RECORD(CampaignHandler, type, uiCharacterSelection)
};

CampaignPanelType CharacterPanelOf(CampaignType campaign);
CampaignPanelType StageMapOf(CampaignType campaign);

/// Leads from the campaign cards to a campaign's character panel and its stage map, and remembers the place for the
/// return from a match.
class UI_CampaignPanelFlow : public Component {
public:
    /// With `playTutorial`, a player who has not finished the tutorial goes there instead.
    void SetType(CampaignPanelType type, bool playTutorial);
    /// For the buttons that lead on.
    void SetTypeOnButton(CampaignPanelType type) { SetType(type, true); }
    void SetTypeOnBackButton(CampaignPanelType type);
    CampaignPanelType CurrentType() const { return currentType; }
    void SetCurrentType(CampaignPanelType type);
    /// Changes nothing on the screen.
    void DirectSetType(CampaignPanelType type) { currentType = type; }
    void SetCampaignType(CampaignType type);
    /// Starts the current campaign's first stage, with the fighter that teaches `campaignType`.
    void PlayTutorial(CampaignType campaignType);
    /// Replaces a locked pick.
    void CheckAvailableCharacter();
    void DisableAllSpecialPanels() { HideGroups(specialPanels); }

    /// That of the campaign last chosen, if any.
    Ref<UI_CharacterSelection> GetUICharacterSelection() const;
    Ref<AnimationCameraMenu> AnimationCamera() const { return animationCamera; }
    void RegisterCameraAnimation(Ref<AnimationCameraMenu> camera) { animationCamera = camera; }
    /// The callback learns whether the fighter should make an entrance when its panel next opens.
    void RegisterOnCampaign(std::function<void(bool)> callback) { OnCampaign = std::move(callback); }

    void Check(Problems& problems) const override;

private:
    Ref<UI_CharacterSelection> CurrentSelection() const;
    void FollowCampaignOf(CampaignPanelType type);
    void AnnounceEntrance(CampaignPanelType type);
    void SkipEntrance() { OnCampaign(false); }

    std::vector<PanelCampaignObject> uiPanels;
    std::vector<PanelCampaignObject> specialPanels;  ///< Shown afresh at every change, even to the same screen.
    std::vector<CampaignHandler> campaignHandler;    ///< By campaign.
    Ref<AnimationCameraMenu> animationCamera;
    CampaignPanelType currentType = CampaignPanelType::SelectPanel;
    int campaignHandlerIndex = 0;
    std::function<void(bool)> OnCampaign;

    TT_DESCRIBE(UI_CampaignPanelFlow, Component, uiPanels, specialPanels, campaignHandler, SetTypeOnButton,
                SetTypeOnBackButton, DirectSetType, SetCampaignType, CheckAvailableCharacter, DisableAllSpecialPanels)
};

}  // namespace tt
