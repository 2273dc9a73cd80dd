#include "menus/selection/character_visual_generator.h"

#include "data/state/character_selection.h"
#include "engine/animation/animator.h"
#include "menus/selection/ui_character_visual.h"

namespace tt {

TT_REGISTER(CharacterVisualGenerator)

namespace {

void HideTagged(Object& object, std::string_view tag) {
    if (object.HasTag(tag)) object.SetActive(false);
    for (Object* child : object.ChildView()) HideTagged(*child, tag);
}

}  // namespace

void CharacterVisualGenerator::InitiateCharacterVisual() {
    const Ref<CharacterSelection> selection = CharacterSelection::Instance();
    if (!selection) return;
    if (_uiCharacterVisuals.empty())
        _uiCharacterVisuals = Owner()->GetAllInChildren<UI_CharacterVisual>(Inactive::Include);
    for (const Ref<UI_CharacterVisual> visual : _uiCharacterVisuals) {
        for (const Ref<Characters> character : selection->characterDatabase) {
            if (!visual->ModelsOf(character->characterIndexing)) AddModels(*visual, *character);
        }
        visual->DisableAll();
    }
}

void CharacterVisualGenerator::AddModels(UI_CharacterVisual& visual, const Characters& character) const {
    // The holder keeps a scale of one, so that a figure takes its container's scale once, and a mirrored container
    // mirrors it. Multiplied in again, the container's scale would draw the figure at its square and unmirror it.
    const Ref<Object> holder =
        Object::Create(std::to_string(character.characterIndexing), visual.CharacterVisualContainer());
    holder->SetActive(false);  // So that no model wakes before it is wanted.

    std::vector<Ref<Object>> models;
    for (const Ref<Object> original : character.prefabCharacterVisual)
        models.push_back(MakeModel(original, holder, character));
    if (character.isRidaz) {
        for (const Ref<Object> original : character.prefabRidazVisual) {
            models.push_back(MakeModel(original, holder, character));
            // The enemy side's figure is a mirror image, and the portal has writing on it.
            if (visual.indexFaction == 1) models.back()->SetLocalScale(Vec3(-1, 1, 1));
        }
    }
    visual.charactersVisualPrefabs.push_back({character.characterIndexing, holder, std::move(models)});
}

Ref<Object> CharacterVisualGenerator::MakeModel(Ref<Object> original, Ref<Object> holder,
                                                const Characters& character) const {
    const Ref<Object> model = Instantiate(original, holder);
    model->SetActive(false);
    if (model->ChildCount() > 0 && character.menuAnimatorOverrideController) {
        if (const auto animator = model->Child(0)->Get<Animator>())
            animator->SetClips(character.menuAnimatorOverrideController);
    }
    HideTagged(*model, disableOnUiTag);
    return model;
}

}  // namespace tt
