/*
 * Walks through the sides of a duel one at a time, with sideIndex naming the one whose panel is
 * up. SetFactionIndex is the only method that changes it; both stepping methods get there through
 * MoveBy, after dealing with the costume the current side shows. The check itself belongs to that
 * side's UI_CharacterSelection, and this class only picks which one to ask. OpenPanel works apart
 * from the sides, on the list of menus.
 */
#include "menus/versus/ui_versus_character_select.h"

#include "core/config.h"
#include "core/utils/list_utils.h"
#include "core/utils/object_utils.h"
#include "data/state/character_selection.h"
#include "data/state/runtime_data.h"
#include "menus/object_lists.h"
#include "menus/selection/dominator_token.h"
#include "menus/selection/ui_character_selection.h"

namespace tt {

TT_REGISTER(UI_VersusCharacterSelect)

void UI_VersusCharacterSelect::OnEnable() {
    SetFactionIndex(0);
    OpenPanel(0);
}

void UI_VersusCharacterSelect::SetFactionIndex(int factionIndex) {
    sideIndex = factionIndex;
    // The old side goes first, or it would hear the new side's slot announced and take it for its own.
    for (const bool isShown : {false, true}) {
        for (int i = 0; i < std::ssize(factionCharacterSelections); ++i) {
            const Ref<Object> panel = factionCharacterSelections[i].factionPanel;
            // With two panels and sideIndex 1, the false pass hides panel 0 and the true pass then
            // shows panel 1.
            if (panel && (i == sideIndex) == isShown) panel->SetActive(isShown);
        }
    }
}

void UI_VersusCharacterSelect::AddFactionIndex(int addedIndex) {
    if (ListUtils::HasIndex(factionCharacterSelections, sideIndex)) {
        const Ref<UI_CharacterSelection> side = factionCharacterSelections[sideIndex].characterSelection;
        if (!side->IsCostumePlayable()) {
            const Ref<Characters> shown = CharacterSelection::Instance()->GetCharacter(side->characterSelectedIndex);
            // A missing fighter or a locked costume refuses the step. A costume that is unlocked
            // and still not playable goes on to the check below, and the step is then made.
            if (!shown || !shown->IsCostumeUnlocked(side->costumeSelectedIndex)) return;
            CheckAvailableCharacter();
        }
    }
    MoveBy(addedIndex);
}

void UI_VersusCharacterSelect::AddFactionIndexForBackButton(int addedIndex) {
    CheckAvailableCharacter();
    MoveBy(addedIndex);
}

void UI_VersusCharacterSelect::MoveBy(int sides) {
    // A step past either end is dropped: from side 1 of two, +1 gives 2, which is no index, and
    // the panels stay as they are.
    if (ListUtils::HasIndex(factionCharacterSelections, sideIndex + sides)) SetFactionIndex(sideIndex + sides);
}

void UI_VersusCharacterSelect::OpenPanel(int index) {
    for (int i = 0; i < std::ssize(menus); ++i) SetAllActive(menus[i].objPanel, i == index);
}

void UI_VersusCharacterSelect::CheckAvailableCharacter() {
    factionCharacterSelections.at(sideIndex).characterSelection->CheckAvailableCharacter();
}

void UI_VersusCharacterSelect::DelayCheckAvailableCharacter() {
    // The side is looked up when the delay ends, so after a change in the meantime it is the new
    // side that gets checked.
    Start(DelayUtils::Delay(Config::MAIN_ANIMATION_DELAY, [this] { CheckAvailableCharacter(); }));
}

// Also without the token, or a flag left from an earlier match would earn it for an ordinary fighter.
void UI_VersusCharacterSelect::ValidateTokenUsage() {
    const Ref<RuntimeData> runtimeData = RuntimeData::Instance();
    const auto isHumanDominator = [&](int slot) {
        // A slot without a person ends the test here, so its fighter is not looked up and a
        // Dominator in it does not count.
        return runtimeData->players.at(slot)->isPlayer &&
               CharacterSelection::Instance()->GetCharacterForDuel(slot)->isDominator;
    };
    runtimeData->SetIsUseDominatorAura(DominatorToken::IsHeld() && (isHumanDominator(0) || isHumanDominator(1)));
}

}  // namespace tt
