/*
 * Runs one side's character panel: it sends choices to the shared CharacterSelection store and
 * redraws from what the store reports back. A choice is written with SetCharacter or SetCostume,
 * the store's change events bring it to OnCharacterIndexChanged and OnCostumeIndexChanged, and
 * those update the two selected indices that the drawing methods read. The panel therefore has to
 * be subscribed, which OnEnable sees to, before a choice can take effect. Beside the pick on show
 * it tracks the last playable one, which is what gets saved and restored. The figure is first
 * drawn at the end of the frame, later changes at once.
 */
#include "menus/selection/ui_character_selection.h"

#include "core/behaviours/presentation.h"
#include "core/targeting/tag.h"
#include "core/utils/list_utils.h"
#include "data/state/character_selection.h"
#include "data/state/runtime_data.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "menus/object_lists.h"
#include "menus/selection/character_selection_button.h"
#include "menus/selection/dominator_token.h"
#include "menus/selection/ui_character_detail_info.h"
#include "menus/selection/ui_character_visual.h"
#include "menus/selection/ui_deus_menu_ads.h"
#include "menus/selection/ui_dominator_menu_ads.h"
#include "menus/versus/ui_control_select.h"
#include "menus/widgets/btn_irregular_updater.h"

namespace tt {

TT_REGISTER(UI_CharacterSelection)

namespace {

// Looked up at each use and not kept, so the result can be tested where the store may be absent,
// as in OnDisable.
Ref<CharacterSelection> Store() { return CharacterSelection::Instance(); }

void ToggleButton(Ref<Button> button, bool isOn) {
    button->Owner()->SetActive(isOn);
    button->interactable = isOn;
}

}  // namespace

// This side's pick

int UI_CharacterSelection::GetCharacter() const {
    // This and the accessors below are where the two sides part; the code that uses them need not
    // know which side it serves.
    return IsPlayerSide() ? Store()->CurrentCharacterPlayerEquip() : Store()->CurrentCharacterEnemyEquip();
}

int UI_CharacterSelection::GetCostume() const {
    return IsPlayerSide() ? Store()->CurrentCostumePlayerEquip() : Store()->CurrentCostumeEnemyEquip();
}

Event<int>& UI_CharacterSelection::GetCharacterEvent() const {
    // Returns the store's own event. IsPlayerSide has to answer the same in OnEnable and
    // OnDisable, or the handlers would be removed from the other side's event.
    return IsPlayerSide() ? Store()->OnPlayerCharacterIndexChanged : Store()->OnEnemyCharacterIndexChanged;
}

Event<int>& UI_CharacterSelection::GetCostumeEvent() const {
    return IsPlayerSide() ? Store()->OnPlayerCostumeIndexChanged : Store()->OnEnemyCostumeIndexChanged;
}

void UI_CharacterSelection::SetCharacter(int index) {
    IsPlayerSide() ? Store()->SetCurrentCharacterPlayerEquip(index) : Store()->SetCurrentCharacterEnemyEquip(index);
}

void UI_CharacterSelection::SetCostume(int index) {
    IsPlayerSide() ? Store()->SetCurrentCostumePlayerEquip(index) : Store()->SetCurrentCostumeEnemyEquip(index);
}

void UI_CharacterSelection::SetSelectedCharacter(Ref<Characters> character) {
    // The panel's copy and the store's are set together, so that they name the same character.
    selectedCharacter = character;
    IsPlayerSide() ? Store()->SetPlayerSelectedCharacter(character) : Store()->SetEnemySelectedCharacter(character);
}

bool UI_CharacterSelection::IsDominator(int index) { return Store()->GetCharacter(index)->isDominator; }

bool UI_CharacterSelection::IsRidaz(int index) { return Store()->GetCharacter(index)->isRidaz; }

bool UI_CharacterSelection::IsCostumePlayable() const {
    // Judges the stored indices and isCPU, so a handler has to update those fields before it calls
    // this.
    return Store()->IsSelectedCostumePlayable(characterSelectedIndex, costumeSelectedIndex, isCPU);
}

Ref<CharacterData> UI_CharacterSelection::ShownData() const {
    // at() throws for a costume the character lacks, which is why SelectCharacter calls
    // KeepCostumeInRange before it redraws.
    return selectedCharacter->charactersInfo.at(costumeSelectedIndex).characterData;
}

bool UI_CharacterSelection::IsShownCostumeUnlocked() const {
    return selectedCharacter->IsCostumeUnlocked(costumeSelectedIndex);
}

// Opening and closing

void UI_CharacterSelection::OnCreate() {
    btnLock->onClick.Add(this, &UI_CharacterSelection::RedirectToCostumeUnlockStage);
    btnUnlockRidaz->onClick.Add(this, &UI_CharacterSelection::OnBtnRidazClicked);
    // The order matters: the roster buttons are made from characterDatas, and the last call wires
    // up whatever buttons exist by then. Buttons are made only when none were assigned and there
    // is a parent to hold them.
    InitiateCharacterDatas();
    if (characterAndButtonList.empty() && rosterButtonParent) MakeRosterButtons();
    InitiateCharacterSelectionButtons();
}

void UI_CharacterSelection::InitiateCharacterDatas() {
    // A custom list is kept as assigned. Otherwise a character must pass both filters, and an
    // unset filter lets it through.
    if (!isCustomCharacterDatas) {
        std::ranges::copy_if(Store()->characterDatabase, std::back_inserter(characterDatas), [&](Ref<Characters> each) {
            if (campaign &&
                !ListUtils::Contains(Store()->GetCharacterIndexByCampaign(*campaign), each->characterIndexing))
                return false;
            // The tag is read from the first costume and stands for the whole character.
            return !characterSelectionTag || each->charactersInfo.at(0).characterData->unitTag == characterSelectionTag;
        });
    }
    const auto shown = std::ranges::find(characterDatas, Store()->GetCharacter(characterSelectedIndex));
    // This is a position in characterDatas and not a character number: in a list that holds
    // characters 8 to 15, character 10 is at position 2. If the character is not listed, the
    // position stays as it was.
    if (shown != characterDatas.end()) selectedDataIndex = static_cast<int>(shown - characterDatas.begin());
}

void UI_CharacterSelection::MakeRosterButtons() {
    for (const Ref<Characters> character : characterDatas) {
        const Ref<Object> made =
            Instantiate(character->isDominator ? dominatorButtonPrefab : rosterButtonPrefab, rosterButtonParent);
        made->SetName(fmt::format("Fighter {}", character->characterIndexing));
        CharacterButtonPair& pair = characterAndButtonList.emplace_back();
        pair._character = character;
        pair._button = made->Get<CharacterSelectionButton>();
    }
}

void UI_CharacterSelection::InitiateCharacterSelectionButtons() {
    for (const CharacterButtonPair& pair : characterAndButtonList) {
        const Ref<CharacterSelectionButton> button = pair._button;
        if (!button) {
            // A pair without a button is reported and skipped, so the remaining buttons still get
            // wired.
            Log::Error(
                "Err::Null reference on Character Button Pair::Please fill always fill this variable::"
                "Occured in {}.InitiateCharacterSelectionButtons()",
                Owner()->Name());
            continue;
        }
        const Ref<Characters> character = pair._character;
        if (character) {
            // The character is captured by value, since the local reference ends with this pass of
            // the loop and the click comes later.
            button->SelectionButton()->onClick.Add(
                this, [this, character] { SelectCharacter(character->characterIndexing); });
        }
        // A pair without a character is a "coming soon" entry: it gets its own icon and no click
        // handler.
        button->ImgSelectionIcon()->sprite = character ? character->iconSelection : pair._comingSoonIcon;
        button->SetAssigned(static_cast<bool>(character), pair._isPlayerCanSelect, false);
        if (button->IsDominatorButton() && button->IsTokenShownUp()) activeDominatorButtonList.push_back(button);
    }
}

void UI_CharacterSelection::OnEnable() {
    const Ref<RuntimeData> runtimeData = RuntimeData::Instance();
    GetCharacterEvent().Add(this, &UI_CharacterSelection::OnCharacterIndexChanged);
    GetCostumeEvent().Add(this, &UI_CharacterSelection::OnCostumeIndexChanged);
    // The control select is subscribed from here on its behalf, so OnDisable has to remove it as
    // well.
    GetCharacterEvent().Add(&*uiControlSelect, &UI_ControlSelect::OnSideCharacterIndexChanged);
    GetCostumeEvent().Add(&*uiControlSelect, &UI_ControlSelect::OnSideCharacterCostumeIndexChanged);

    Store()->CheckingCharacterUnlock(runtimeData->LatestBranchSelect(), runtimeData->LastestCampaignType(), dinoSide,
                                     isCPU);
    characterSelectedIndex = GetCharacter();
    costumeSelectedIndex = GetCostume();
    // The pick on show is the last playable one from the start: a pair saved at once is this one, not the last visit's.
    if (Store()->IsSelectedCharacterPlayable(characterSelectedIndex, isCPU))
        lastCharacterSelectedIndex = characterSelectedIndex;
    if (IsCostumePlayable()) lastCostumeSelectedIndex = costumeSelectedIndex;
    // Must come before the drawing calls below, which read selectedCharacter without testing it.
    SetSelectedCharacter(Store()->GetCharacter(characterSelectedIndex));
    Store()->ValidateDominatorCostumeWithTokenPossession(DominatorToken::IsHeld());

    CloseInfoCharacter();
    Announce();
    UpdateVisual();
    CheckingPlayerSelection();
    UpdateUI();

    if (dominatorAds) dominatorAds->onReward.Add(this, &UI_CharacterSelection::Reselect);
    runtimeData->OnIsPlayerChanged.Add(this, &UI_CharacterSelection::OnIsPlayerChanged);
    // Raised by hand to run OnIsPlayerChanged once with the current value, which sets isCPU. Every
    // other listener of the event hears it too.
    runtimeData->OnIsPlayerChanged.Raise(runtimeData->players.at(uiControlSelect->PlayerIndex())->isPlayer);
}

void UI_CharacterSelection::OnDisable() {
    if (Store()) {
        // Takes the addresses of the store's two events, so that both listeners are removed from
        // each. The store, the control select and the runtime data are tested first, and closing
        // carries on without any that is absent.
        for (Event<int>* event : {&GetCharacterEvent(), &GetCostumeEvent()}) {
            event->RemoveAllOf(this);
            if (uiControlSelect) event->RemoveAllOf(&*uiControlSelect);
        }
    }
    if (const Ref<RuntimeData> runtimeData = RuntimeData::Instance()) runtimeData->OnIsPlayerChanged.RemoveAllOf(this);
    // A hidden panel must not answer a reward by writing back what it once showed.
    if (dominatorAds) dominatorAds->onReward.RemoveAllOf(this);
    CloseInfoCharacter();
    if (uiCharacterVisual) uiCharacterVisual->OutAnim();
}

// Choosing

void UI_CharacterSelection::SelectCharacter(int index) {
    if (!Store()) return Log::Error("CHARACTER SELECTION NULL");
    SetCharacter(index);
    CheckingPlayerSelection();
    // Reads characterSelectedIndex, which OnCharacterIndexChanged has set in answer to
    // SetCharacter, and not the argument.
    SetSelectedCharacter(Store()->GetCharacter(characterSelectedIndex));
    if (!selectedCharacter) return;
    // The costume on show belonged to the previous character, so it has to be brought into range
    // before anything looks up its data.
    KeepCostumeInRange();
    FastUpdateVisual();
    UpdateUI();
}

void UI_CharacterSelection::SelectCharacterOnList(int index) {
    // The argument is a step, and the ends do not wrap: in a list of eight, position 7 plus 1
    // stays at 7, and 0 minus 1 stays at 0. The list must not be empty, since at() would throw.
    selectedDataIndex = std::max(0, std::min(selectedDataIndex + index, static_cast<int>(characterDatas.size()) - 1));
    SelectCharacter(characterDatas.at(selectedDataIndex)->characterIndexing);
}

void UI_CharacterSelection::SelectCostume(int index) {
    // Also a step held within the ends: with three costumes, 2 plus 1 stays at 2.
    SetCostume(std::max(0, std::min(GetCostume() + index, selectedCharacter->CostumeAmount() - 1)));
    FastUpdateVisual();
    UpdateUI();
}

// Written even when it stays, since its listeners have a new character to judge it by.
void UI_CharacterSelection::KeepCostumeInRange() {
    // Going from costume 2 to a character with a single costume gives 0, while costume 1 is kept
    // if the new character has it.
    const bool exists = costumeSelectedIndex >= 0 && costumeSelectedIndex < selectedCharacter->CostumeAmount();
    SetCostume(exists ? costumeSelectedIndex : 0);
}

void UI_CharacterSelection::SaveCurrentCharacter() {
    // Saves the last playable pick and not the one on show: after playable character 3, a look at
    // locked character 9 still saves 3.
    lastSavedCharacterIndex = lastCharacterSelectedIndex;
    lastSavedCostumeIndex = lastCostumeSelectedIndex;
    hasSavedCharacter = true;
}

// With nothing saved there is nothing to go back to, and the player's pick stays as it is.
void UI_CharacterSelection::UseSelectedCharacter(bool isUsed) {
    if (isUsed || !hasSavedCharacter) return;
    // The character goes first, because the costume's handler judges whether the costume is
    // playable for the character then selected.
    SetCharacter(lastSavedCharacterIndex);
    SetCostume(lastSavedCostumeIndex);
}

void UI_CharacterSelection::CheckAvailableCharacter() {
    const Ref<RuntimeData> runtimeData = RuntimeData::Instance();
    Store()->CheckingCharacterUnlock(runtimeData->LatestBranchSelect(), runtimeData->LastestCampaignType(), dinoSide,
                                     isCPU);
    const std::optional<CostumeChoice> pick = Store()->UpdateCharacterAvailable(dinoSide, isCPU, isUnlockDominator);
    // Without a pick, the figure and the buttons stay as they are.
    if (!pick) return;
    uiCharacterVisual->GetActiveVisualCharacter(pick->character->characterIndexing, pick->costume, pick->isUnlocked);
    UpdateSelectedCharacteButtons();
}

void UI_CharacterSelection::OnCharacterIndexChanged(int index) {
    characterSelectedIndex = index;
    // A locked character can be looked at, but it does not replace the last playable one. Nothing
    // is announced yet, since the costume may still be the previous character's; SelectCharacter
    // writes the costume afterwards, and that handler announces.
    if (Store()->IsSelectedCharacterPlayable(index, isCPU)) lastCharacterSelectedIndex = index;
}

void UI_CharacterSelection::OnCostumeIndexChanged(int index) {
    // Stored before the test, which reads the field.
    costumeSelectedIndex = index;
    if (IsCostumePlayable()) lastCostumeSelectedIndex = costumeSelectedIndex;
    AnnouncePlayable();
}

void UI_CharacterSelection::OnIsPlayerChanged(bool isPlayer) {
    if (!uiControlSelect->Owner()->IsActive()) return;
    // Set before the calls below, because both the playable test and the figure's lock state
    // depend on isCPU.
    isCPU = !isPlayer;
    AnnouncePlayable();
    CheckingPlayerSelection();
    UpdateButtonVisual();
    FastUpdateVisual();
    UpdateUI();
}

void UI_CharacterSelection::Announce() {
    OnCharacterSelected.Raise(characterSelectedIndex, costumeSelectedIndex);
    // The player's figure is left to FastUpdateVisual, which runs when the pick is selected again
    // at the end of the frame.
    if (!IsPlayerSide()) UpdateVisualCharacter();
}

void UI_CharacterSelection::AnnouncePlayable() { Store()->OnCurrentCharacterChanged.Raise(IsCostumePlayable()); }

// Showing

void UI_CharacterSelection::UpdateVisual() {
    Start(ShowVisualAtEndOfFrame());
    uiCharacterVisual->IsUsingSelectedIndicator();
    SetAllActive(selectCharacter, false);
}

// The figure hides all of its models when it is enabled, which may happen after this panel is.
Routine UI_CharacterSelection::ShowVisualAtEndOfFrame() {
    co_await EndOfFrame();
    uiCharacterVisual->SetActive(true);
    animationRequired ? uiCharacterVisual->ResetAnim() : uiCharacterVisual->SnapAnim();
    // Selects the current pick again, which checks the costume's range and redraws everything. The
    // store is read now, so a pick that changed while waiting is the one shown.
    SelectCharacter(GetCharacter());
}

void UI_CharacterSelection::UpdateVisualCharacter() {
    // A computer player may borrow locked characters when isUnlockDominator is set, and they are
    // then drawn as unlocked. Ridaz is excepted and goes by the costume's own lock.
    const bool isLent = isCPU && isUnlockDominator && !selectedCharacter->isRidaz;
    uiCharacterVisual->GetActiveVisualCharacter(characterSelectedIndex, costumeSelectedIndex,
                                                isLent || IsShownCostumeUnlocked());
}

void UI_CharacterSelection::FastUpdateVisual() {
    OnCharacterSelected.Raise(characterSelectedIndex, costumeSelectedIndex);
    UpdateVisualCharacter();
    // The info panel is filled even while it is closed.
    if (characterDetailInfoUi) characterDetailInfoUi->UpdateCharacterData(ShownData());
}

void UI_CharacterSelection::UpdateUI() {
    UpdateCustomeText();
    UpdateCostumeButtons();
    UpdateLockedIndicator();
    UpdateSelectedCharacteButtons();
    AdditionalUpdate();
}

void UI_CharacterSelection::UpdateCustomeText() {
    // The name text is optional, but the star image is used with it untested, so the two have to
    // be assigned together.
    if (!costumeNameText) return;
    // Until the portal has been opened the name is withheld, though the colour and the star still
    // show.
    const bool isSecret = selectedCharacter->isRidaz && !RuntimeData::Instance()->IsRidazOpened();
    costumeNameText->text = isSecret ? "???" : ShownData()->unitName;
    costumeNameText->color = ShownData()->unitAltColorCode;
    costumeImageStar->sprite = selectedCharacter->costumeStarDisplay.at(costumeSelectedIndex);
}

void UI_CharacterSelection::UpdateCostumeButtons() {
    // Entry 0 steps back and entry 1 forward. With three costumes, the first shows only the
    // forward arrow, the second both, and the third only the back arrow; a single costume shows
    // neither.
    if (btnSelectCostume.empty()) return;
    ToggleButton(btnSelectCostume.at(0), costumeSelectedIndex > 0);
    ToggleButton(btnSelectCostume.at(1), costumeSelectedIndex < selectedCharacter->CostumeAmount() - 1);
}

void UI_CharacterSelection::UpdateSelectedCharacteButtons() {
    const bool hasToken = DominatorToken::IsHeld();
    for (const CharacterButtonPair& pair : characterAndButtonList) {
        if (!pair._button) continue;
        const Ref<Characters> character = pair._character;
        const bool isDominator = character && character->isDominator;
        // A dominator counts as unlocked here whatever its costumes say, and the token is passed
        // separately below. Other characters go by their first costume, and a pair without a
        // character stays locked.
        const bool isUnlocked = isDominator || (character && character->IsCostumeUnlocked(0));
        const bool isShown = character && character->characterIndexing == characterSelectedIndex;
        pair._button->SetButtonState(isShown, isUnlocked, isShown, isDominator && hasToken);
    }
}

void UI_CharacterSelection::OpenCharacterInfo() {
    characterDetailInfoUi->Owner()->IsActive() ? CloseInfoCharacter() : OpenInfoCharacter();
}

void UI_CharacterSelection::OpenInfoCharacter() {
    if (panelInfoCurrentCharacter) panelInfoCurrentCharacter->SetActive(true);
    // Switching the object on raises InfoToggled through the panel's OnEnable, before the data is
    // filled in below.
    characterDetailInfoUi->Owner()->SetActive(true);
    characterDetailInfoUi->UpdateCharacterData(ShownData());
}

void UI_CharacterSelection::CloseInfoCharacter() {
    // The counterpart of opening: switching off an open panel raises InfoToggled with false. Both
    // objects are optional here, since OnEnable and OnDisable call this on every panel.
    if (characterDetailInfoUi) characterDetailInfoUi->Owner()->SetActive(false);
    if (panelInfoCurrentCharacter) panelInfoCurrentCharacter->SetActive(false);
}

void UI_CharacterSelection::Check(Problems& problems) const {
    problems.Require(uiCharacterVisual && uiControlSelect && btnLock && btnUnlockRidaz && auraWave,
                     "needs uiCharacterVisual, uiControlSelect, btnLock, btnUnlockRidaz and auraWave");
    // UpdateCostumeButtons returns early on an empty list and otherwise reads entries 0 and 1.
    problems.Require(btnSelectCostume.empty() || btnSelectCostume.size() == 2, "needs both costume arrows or neither");
    for (const CharacterButtonPair& pair : characterAndButtonList) {
        if (!pair._character) continue;
        // The button is tested first, so a missing one is reported as a problem and not
        // dereferenced. Pairs without a character were skipped above, as they may use either kind
        // of button.
        problems.Require(pair._button && pair._button->IsDominatorButton() == pair._character->isDominator,
                         "{} needs a button whose isDominatorButton is {}", pair._character->DebugPath(),
                         pair._character->isDominator);
    }
}

}  // namespace tt
