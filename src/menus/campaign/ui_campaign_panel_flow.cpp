/*
 * Moves the menu between the campaign cards, the character panels and the stage maps. SetType
 * either starts the tutorial or passes on to SetCurrentType, which also serves the way back.
 * SetCurrentType records the panel in RuntimeData, works out the campaign, checks the pick, tells
 * the listener about the entrance and then switches the objects. The numbers of panels and
 * campaigns are tied together, and campaignHandlerIndex follows from them to select the character
 * selection in use.
 */
#include "menus/campaign/ui_campaign_panel_flow.h"

#include <array>

#include "core/utils/list_utils.h"
#include "data/state/character_selection.h"
#include "data/state/runtime_data.h"
#include "menus/animation_camera_menu.h"
#include "menus/selection/ui_character_selection.h"
#include "menus/solo_match.h"

namespace tt {

TT_REGISTER(UI_CampaignPanelFlow)

namespace {

constexpr int kCampaigns = kEnumCount<CampaignType>;
/// By campaign. A Dominator needs the token, so that campaign's tutorial falls to the first fighter.
constexpr std::array<int, kCampaigns> kTutorialFighters{0, 2, 4, 13, 0};

// Relies on the stage maps standing after the character panels in the enum.
bool IsStageMap(CampaignPanelType type) { return type >= CampaignPanelType::RampageStage; }

}  // namespace

CampaignPanelType CharacterPanelOf(CampaignType campaign) { return static_cast<CampaignPanelType>(campaign); }

CampaignPanelType StageMapOf(CampaignType campaign) {
    // Stage maps follow in the order of the campaigns: with five campaigns, campaign 2 has
    // character panel 2 and stage map 7.
    return static_cast<CampaignPanelType>(static_cast<int>(campaign) + kCampaigns);
}

void UI_CampaignPanelFlow::SetType(CampaignPanelType type, bool playTutorial) {
    const Ref<RuntimeData> runtimeData = RuntimeData::Instance();
    // Read before SetCurrentType moves campaignHandlerIndex, so this is the pick of the panel
    // being left.
    const Ref<Characters> pick =
        CharacterSelection::Instance()->GetCharacter(CurrentSelection()->characterSelectedIndex);
    if (playTutorial && !runtimeData->IsTutorialDone()) {
        runtimeData->players.at(0)->currentCharacter = pick;

        // The requested panel is dropped; the tutorial is that of the campaign last chosen.
        PlayTutorial(runtimeData->LastestCampaignType());
    } else if (EnumUtils::IsDeclared(type) && pick) {
        // Going on needs a declared panel and a pick; without either, nothing changes.
        SetCurrentType(type);
        runtimeData->isFastSwitchLock = false;
    }
}

void UI_CampaignPanelFlow::SetTypeOnBackButton(CampaignPanelType type) {
    // Going back needs no pick and does not lead into the tutorial.
    if (EnumUtils::IsDeclared(type)) SetCurrentType(type);
}

void UI_CampaignPanelFlow::SetCurrentType(CampaignPanelType type) {
    RuntimeData::Instance()->SetLastestCampaignPanelType(type);
    currentType = type;
    // Must come before the check of the pick, which would otherwise look at the selection of the
    // previous campaign.
    FollowCampaignOf(type);
    if (type != CampaignPanelType::SelectPanel) CheckAvailableCharacter();
    // Calling an empty std::function throws, so nothing is announced until a callback has been
    // registered.
    if (OnCampaign) AnnounceEntrance(type);
    // The special panels go off before AddGroupsOf, so one that belongs to the new screen is
    // switched off and on again.
    DisableAllSpecialPanels();
    ShowGroupsOf(uiPanels, type);
    AddGroupsOf(specialPanels, type);
}

void UI_CampaignPanelFlow::SetCampaignType(CampaignType type) { RuntimeData::Instance()->SetLastestCampaignType(type); }

void UI_CampaignPanelFlow::PlayTutorial(CampaignType campaignType) {
    const Ref<RuntimeData> runtimeData = RuntimeData::Instance();
    // Has to come before campaignType is used as an index into kTutorialFighters.
    if (!EnumUtils::IsDeclared(campaignType)) {
        return Log::Error("Err: {} not in this scope", EnumName(runtimeData->LastestCampaignType()));
    }
    const Ref<StageInfo> firstStage = runtimeData->StagesOf(runtimeData->LastestCampaignType()).at(0);
    runtimeData->SetIsPlayingTutorial(true);
    firstStage->status->isUnlocked = true;
    runtimeData->SetStage(firstStage);

    // The tutorial's pages speak of this fighter, whatever the player has picked.
    const int fighter = kTutorialFighters[static_cast<int>(campaignType)];
    SoloMatch::Start(*firstStage->stage, *CharacterSelection::Instance()->GetCharacter(fighter), 0);
}

void UI_CampaignPanelFlow::CheckAvailableCharacter() { CurrentSelection()->CheckAvailableCharacter(); }

Ref<UI_CharacterSelection> UI_CampaignPanelFlow::GetUICharacterSelection() const {
    // Goes by the campaign in RuntimeData, while CurrentSelection goes by the panel. The two can
    // differ on a character panel, where FollowCampaignOf does not set the campaign.
    const CampaignHandler* handler =
        ListUtils::FindBy(campaignHandler, &CampaignHandler::type, RuntimeData::Instance()->LastestCampaignType());
    return handler ? handler->uiCharacterSelection : Ref<UI_CharacterSelection>();
}

Ref<UI_CharacterSelection> UI_CampaignPanelFlow::CurrentSelection() const {
    return campaignHandler.at(campaignHandlerIndex).uiCharacterSelection;
}

// A character panel leaves the campaign as its card has set it.
void UI_CampaignPanelFlow::FollowCampaignOf(CampaignPanelType type) {
    const bool isCards = type == CampaignPanelType::SelectPanel;
    // The remainder undoes StageMapOf: with five campaigns, panels 2 and 7 both give 2. The cards
    // belong to no campaign and use the first handler.
    campaignHandlerIndex = isCards ? 0 : static_cast<int>(type) % kCampaigns;
    if (isCards || IsStageMap(type)) SetCampaignType(static_cast<CampaignType>(campaignHandlerIndex));
}

void UI_CampaignPanelFlow::AnnounceEntrance(CampaignPanelType type) {
    if (IsStageMap(type)) {
        // One listener, not one more for every visit: each would make the same call.
        animationCamera->OnScreenClosed.RemoveAllOf(this);
        // For a stage map the callback waits until the curtain reports a closed screen; for the
        // other panels it is called at once.
        animationCamera->OnScreenClosed.Add(this, &UI_CampaignPanelFlow::SkipEntrance);
    } else {
        OnCampaign(type == CampaignPanelType::SelectPanel);
    }
}

void UI_CampaignPanelFlow::Check(Problems& problems) const {
    problems.Require(std::ssize(campaignHandler) == kCampaigns, "needs a campaignHandler for every campaign");
    for (int i = 0; i < std::ssize(campaignHandler); ++i) {
        // CurrentSelection uses the campaign's number as a position in this list, so an entry out
        // of order would bring up another campaign's fighters.
        problems.Require(static_cast<int>(campaignHandler[i].type) == i && campaignHandler[i].uiCharacterSelection,
                         "campaignHandler {} is out of order or has no selection", i);
    }
    for (const PanelCampaignObject& group : uiPanels) {
        // The cards are exempt: they are the panel that currentType starts with.
        if (group.type == CampaignPanelType::SelectPanel) continue;
        problems.Require(std::ranges::none_of(group.panel, [](Ref<Object> panel) { return panel->IsActiveSelf(); }),
                         "the objects of {} must start inactive", EnumName(group.type));
    }
}

}  // namespace tt
