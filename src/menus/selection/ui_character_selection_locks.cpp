/*
 * Decides which locks, unlock hints, DNA progress and portal steps the panel shows for the shown
 * character and costume, and carries out the opening of Ridaz's portal. UpdateLockedIndicator
 * stores the costume's rule in currentCharacterUnlockStage, which the redirect and the Ridaz offer
 * read later, so it has to run before either. For a Dominator the locks follow the token and the
 * portal; for the others they follow the costume's own unlock state. The portal is a round trip: a
 * click raises an event on the RidazVisual, whose answers come back through OnPortalOpened.
 */
#include "menus/selection/ui_character_selection.h"

#include "core/behaviours/presentation.h"
#include "core/utils/list_utils.h"
#include "data/state/character_selection.h"
#include "data/state/runtime_data.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "match/loading/block_canvas.h"
#include "menus/campaign/ui_campaign_panel_flow.h"
#include "menus/object_lists.h"
#include "menus/selection/character_selection_button.h"
#include "menus/selection/dominator_token.h"
#include "menus/selection/ridaz_visual.h"
#include "menus/selection/ui_character_visual.h"
#include "menus/selection/ui_deus_menu_ads.h"
#include "menus/selection/unlock_redirect.h"
#include "menus/widgets/btn_irregular_updater.h"
#include "services/audio/ui_sfx_manager.h"

namespace tt {

namespace {

// A stage number outside the campaign's list leaves the name after the dash blank instead of
// reading past the end.
std::string ConditionText(const CharacterUnlockStage& rule) {
    if (!rule.IsUnlockedFromStage()) return "COLLECT DNA\n<size=12>DAILY MISSION</size>";
    const StageList& stages = RuntimeData::Instance()->StagesOf(rule.CampaignToUnlock());
    const bool isListed = ListUtils::HasIndex(stages, rule.StageToUnlock());
    return fmt::format("COMPLETE\n<size=12>{} - {}</size>", EnumName(rule.CampaignToUnlock()),
                       isListed ? stages[rule.StageToUnlock()]->stageBoxData.stageShortName : "");
}

/// The daily slot whose DNA earns the character's costumes, if any.
std::optional<ActiveMissionType> DnaSlotOf(Ref<Characters> character) {
    const Ref<MissionStageInfo> generator = RuntimeData::Instance()->MissionGenerator();
    if (!generator) return {};
    const auto& missions = generator->Missions();
    const auto mission =
        std::ranges::find(missions, character, [](const auto& each) { return each->unlockedCharacter; });
    // The position in the list is taken as the enum value, so the generator must keep its missions
    // in the order of ActiveMissionType: a match at position 2 gives the slot with value 2.
    // Without a match the value is the list's size, which the next test throws away, as it does
    // any mission placed after SkyBreak.
    const auto slot = static_cast<ActiveMissionType>(mission - missions.begin());
    if (mission == missions.end() || slot > ActiveMissionType::SkyBreak) return {};
    return slot;
}

}  // namespace

// Locked costumes

void UI_CharacterSelection::UpdateLockedIndicator() {
    if (!selectedCharacter) return;
    OpenLock();
    if (ListUtils::HasIndex(selectedCharacter->characterUnlockStages, costumeSelectedIndex)) {
        currentCharacterUnlockStage = selectedCharacter->characterUnlockStages[costumeSelectedIndex];
    }
    // Ridaz gets no condition text, but its rule must already be stored by now, because
    // OnBtnRidazClicked hands it to deusAds.
    if (selectedCharacter->isRidaz) return;
    const std::string condition = ConditionText(currentCharacterUnlockStage);
    for (const Ref<Text> text : costumeUnlockConditionTexts) text->text = condition;
}

void UI_CharacterSelection::OpenLock() {
    auraWave->isActive = DominatorToken::IsHeld();
    CharacterSelection::Instance()->ValidateDominatorCostumeWithTokenPossession(DominatorToken::IsHeld());
    // In two passes, because groups share objects.
    for (const LockedGameObject& group : lockedIndikators) SetAllActive(group.objsLock, false);
    // If one object belongs to a group that shows and to a later one that doesn't, a single pass
    // would switch it on and then off again.
    for (const LockedGameObject& group : lockedIndikators) {
        if (ShowsLock(group)) SetAllActive(group.objsLock, true);
    }
    btnUnlockRidaz->Owner()->SetActive(selectedCharacter->isDominator && selectedCharacter->isRidaz &&
                                       !DominatorToken::IsPortalOpen());
}

// At most one flag may be set for a group to show: the Dominator branch turns down openByDNA and
// the other turns down openByDominatorAura. A player who views a Dominator without the token sees
// the aura group; with isCPU set, no group shows.
bool UI_CharacterSelection::ShowsLock(const LockedGameObject& group) const {
    if (selectedCharacter->isDominator) {
        // Behind a closed portal the aura lock stays hidden, since OpenLock offers btnUnlockRidaz
        // there.
        const bool isBehindPortal = selectedCharacter->isRidaz && !DominatorToken::IsPortalOpen();
        return group.openByDominatorAura && !group.openByDNA && !isCPU && !DominatorToken::IsHeld() && !isBehindPortal;
    }
    // With isUnlockByDna set, a locked costume shows the openByDNA groups; otherwise it shows
    // those with neither flag.
    return !group.openByDominatorAura && group.openByDNA == selectedCharacter->isUnlockByDna &&
           !IsShownCostumeUnlocked();
}

void UI_CharacterSelection::RedirectToCostumeUnlockStage() {
    RedirectToUnlock(currentCharacterUnlockStage, StageMapOf(currentCharacterUnlockStage.CampaignToUnlock()));
}

void UI_CharacterSelection::AdditionalUpdate() {
    if (selectedCharacter->isUnlockByDna && btnDnaProgress) UpdateDnaProgress();
    // These objects are hidden only for Ridaz, and only until IsRidazUnlock holds; the portal
    // steps below go by IsRidazOpened instead.
    SetAllActive(objAffectedByRidaz, !selectedCharacter->isRidaz || RuntimeData::Instance()->IsRidazUnlock());
}

Shared<Mission> UI_CharacterSelection::GetCurrentMissionByDino() const {
    const std::optional<ActiveMissionType> slot = DnaSlotOf(selectedCharacter);
    // A slot is found only when there is a generator, so it needs no second test here.
    return slot ? RuntimeData::Instance()->MissionGenerator()->MissionOf(*slot) : Shared<Mission>();
}

Shared<DailyStage> UI_CharacterSelection::GetCurrentDailyStageByDino() const {
    const std::optional<ActiveMissionType> slot = DnaSlotOf(selectedCharacter);
    for (const Shared<DailyStage>& daily : RuntimeData::Instance()->DailyMission().activedDailyMissions) {
        if (daily->missionIndex == slot) return daily;
    }
    return {};
}

void UI_CharacterSelection::UpdateDnaProgress() {
    const Shared<DailyStage> daily = GetCurrentDailyStageByDino();
    // Only the costume that the active daily gives has progress to show. If that is costume 2,
    // browsing to costume 1 leaves the button as it was.
    if (!daily || daily->unlockedCostumeIndex != costumeSelectedIndex) return;
    const Shared<Mission> mission = GetCurrentMissionByDino();
    btnDnaProgress->UpdateTextColor(daily->missionIndex);
    btnDnaProgress->UpdateButton(mission->isCollectedToday, mission->icon, mission->currentCollectedProgress,
                                 mission->maxCollectedProgress, mission->dailyRewardType);
}

// Dominators

// Looking at a Dominator is not playing one: RuntimeData's aura flag is for the play buttons to set.
void UI_CharacterSelection::CheckingPlayerSelection() {
    const Ref<Characters> shown = CharacterSelection::Instance()->GetCharacter(characterSelectedIndex);
    // Worked out afresh on each call, so it drops back to false when the side is no longer the
    // computer's or the index has no character.
    isUnlockDominator = isCPU && shown && shown->isDominator;
}

void UI_CharacterSelection::UpdateButtonVisual() {
    for (const Ref<CharacterSelectionButton> button : activeDominatorButtonList) button->UpdateVariables(!isCPU);
}

// Ridaz's portal

void UI_CharacterSelection::OnBtnRidazClicked() {
    // After the portal has been opened, a click leads to the offer for the stored costume rule.
    if (RuntimeData::Instance()->IsRidazOpened()) return deusAds->Open(currentCharacterUnlockStage);
    // A hidden portal would never play its clip, and only that clip lifts the block.
    const Ref<RidazVisual> portal = uiCharacterVisual->GetRidazVisual();
    if (!portal || !portal->Owner()->IsActive()) return;
    btnUnlockRidaz->Owner()->SetActive(false);
    BlockCanvas::Instance()->SetActive(true);
    // Clearing first keeps repeated clicks from registering the handler twice. Two registrations
    // would let one raise both record the opening and run the closing step.
    portal->OnPortalOpened.RemoveAllOf(this);
    portal->OnPortalOpened.Add(this, &UI_CharacterSelection::OnPortalOpened);
    // Raised last, so that the handler is already in place however soon the portal answers.
    portal->OnPortalClicked.Raise();
}

// Runs in two steps, told apart by IsRidazOpened. The first raise finds it false, records the
// opening and leaves the block up; the next finds it true, lifts the block and redraws the panel.
void UI_CharacterSelection::OnPortalOpened() {
    if (!RuntimeData::Instance()->IsRidazOpened()) return RecordPortalOpening();
    BlockCanvas::Instance()->SetActive(false);
    FastUpdateVisual();
    UpdateUI();
}

void UI_CharacterSelection::RecordPortalOpening() {
    const Ref<RuntimeData> runtimeData = RuntimeData::Instance();
    // The flag has to be set before the save to be part of it, and it also sends the next
    // OnPortalOpened down its other branch.
    runtimeData->SetIsRidazOpened(true);
    runtimeData->SaveUserData();
    DominatorToken::Grant();

    if (const Ref<UISfxManager> sounds = UISfxManager::Instance()) sounds->Play("DeusOpen");
    auraWave->isActive = true;
    AnnouncePlayable();
    UpdateVisualForRidaz();
    UpdateCustomeText();
}

// Goes through GetRidazCharacter, which hides nothing, so the portal stays on screen while the
// figure appears with it.
void UI_CharacterSelection::UpdateVisualForRidaz() {
    uiCharacterVisual->GetRidazCharacter(characterSelectedIndex, costumeSelectedIndex, true);
}

}  // namespace tt
