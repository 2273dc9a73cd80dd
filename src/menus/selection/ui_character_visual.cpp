/*
 * Puts one model of one character on show and tints it by whether it is unlocked. Requests
 * normally hide every model first and then go through ShowModel; GetRidazCharacter skips the
 * hiding so that figure and portal can be seen together. Showing a portal also stores it in
 * ridazVisual, from where the selection panel fetches it to open it. The animation part is
 * separate: clips report their end here, and the waiting listeners are told and then dropped.
 */
#include "menus/selection/ui_character_visual.h"

#include "core/utils/list_utils.h"
#include "data/state/character_selection.h"
#include "engine/animation/animator.h"
#include "engine/render/sprite_renderer.h"
#include "menus/object_lists.h"
#include "menus/selection/dominator_token.h"
#include "menus/selection/ridaz_visual.h"

namespace tt {

TT_REGISTER(UI_CharacterVisual)

void UI_CharacterVisual::GetActiveVisualCharacter(int indexCharacter, int indexCostume, bool isUnlocked) {
    // Hiding comes before the lookup, so a character without models leaves the figure empty rather
    // than showing the previous one.
    DisableAll();
    if (!ModelsOf(indexCharacter)) return;
    const Ref<Characters> character = CharacterSelection::Instance()->GetCharacter(indexCharacter);
    const bool showsPortal = character->isRidaz && !DominatorToken::IsPortalOpen();
    // Portals follow the costumes in the list. With 3 costumes and the portal closed, costume 1
    // shows model 3 + 1 = 4, its own portal; once open, it shows model 1.
    ShowModel(indexCharacter, showsPortal ? character->CostumeAmount() + indexCostume : indexCostume, isUnlocked);
}

void UI_CharacterVisual::GetRidazCharacter(int indexCharacter, int indexCostume, bool isUnlocked) {
    if (ModelsOf(indexCharacter)) ShowModel(indexCharacter, indexCostume, isUnlocked);
}

void UI_CharacterVisual::InitialOn() {
    const Ref<CharacterSelection> selection = CharacterSelection::Instance();
    if (indexFaction == 0) {
        GetActiveVisualCharacter(selection->CurrentCharacterPlayerEquip(), selection->CurrentCostumePlayerEquip(),
                                 true);
    } else if (indexFaction == 1) {
        GetActiveVisualCharacter(selection->CurrentCharacterEnemyEquip(), selection->CurrentCostumeEnemyEquip(), true);
    }
}

void UI_CharacterVisual::DisableAll() {
    for (const CharacterVisualPrefab& models : charactersVisualPrefabs) {
        if (!models.VisualParent) continue;
        SetAllActive(models.VisualPrefabs, false);
        models.VisualParent->SetActive(false);
    }
}

void UI_CharacterVisual::IsUsingSelectedIndicator() {
    if (factionSelelectedIndicator) factionSelelectedIndicator->SetActive(false);
}

void UI_CharacterVisual::ResetAnim() {
    if (!anim) return;
    anim->Rebind();
    // Advances by no time, so the reset is evaluated now without moving the entrance on.
    anim->Update(0);
}

void UI_CharacterVisual::SnapAnim() {
    if (!anim) return;
    anim->Rebind();
    // Set after Rebind, so that the reset can't undo it.
    anim->SetTrigger("Snap");
}

void UI_CharacterVisual::OutAnim() {
    if (anim && anim->Controller()) anim->SetTrigger("Action");
}

void UI_CharacterVisual::OnInAnimationEnd() {
    OnInAnimationFinish.Raise();
    // Cleared after the raise, so a listener that a handler adds meanwhile is dropped too.
    OnInAnimationFinish.Clear();
}

void UI_CharacterVisual::OnOutAnimationEnd() {
    OnOutAnimationFinish.Raise();
    OnOutAnimationFinish.Clear();
}

const CharacterVisualPrefab* UI_CharacterVisual::ModelsOf(int indexCharacter) const {
    // The result points into charactersVisualPrefabs, so don't keep it across a change to that
    // list.
    return ListUtils::FindBy(charactersVisualPrefabs, &CharacterVisualPrefab::CharacterIndex, indexCharacter);
}

// Callers must have checked ModelsOf, as its result is used here untested. A model index out of
// range leaves the parent active with no new model, and ridazVisual untouched.
void UI_CharacterVisual::ShowModel(int indexCharacter, int indexModel, bool isUnlocked) {
    const CharacterVisualPrefab& models = *ModelsOf(indexCharacter);
    models.VisualParent->SetActive(true);
    if (!ListUtils::HasIndex(models.VisualPrefabs, indexModel)) return;
    const Ref<Object> model = models.VisualPrefabs[indexModel];
    model->SetActive(true);
    SetLockedVisualCharacter(model, isUnlocked, CharacterSelection::Instance()->GetCharacter(indexCharacter)->isRidaz);
}

void UI_CharacterVisual::SetLockedVisualCharacter(Ref<Object> target, bool isUnlocked, bool isRidaz) {
    if (!isRidaz) {
        // Only another character clears the portal. Ridaz's own figure, which has no RidazVisual,
        // leaves it stored and goes on to be tinted.
        ridazVisual = {};
    } else if (const Ref<RidazVisual> portal = target->Get<RidazVisual>()) {
        ridazVisual = portal;
        return;  // A portal keeps its own colours.
    }
    const Color tint = characterTintVisibility.at(isUnlocked ? 1 : 0);
    // Inactive sprites are included so that parts switched on later already have the right tint.
    for (const Ref<SpriteRenderer> sprite : target->GetAllInChildren<SpriteRenderer>(Inactive::Include)) {
        if (!sprite->Owner()->HasTag(untintedVisualTag)) sprite->color = tint;
    }
}

void UI_CharacterVisual::Check(Problems& problems) const {
    problems.Require(characterTintVisibility.size() == 2, "needs two tints: locked and unlocked");
    problems.Require(static_cast<bool>(characterVisualContainer), "needs a characterVisualContainer");
    problems.Require(Tags::IsKnown(untintedVisualTag), "settings/tags.yaml has no tag '{}'", untintedVisualTag);
}

}  // namespace tt
