/*
 * Collects the sprite renderers on and below its object once, remembering each one's first sprite,
 * and gives them the chosen arena's sprite of the same name. OnStart does this in every scene; in
 * the menu OnEnable does it earlier, and OnStart also subscribes to later arena changes. Those
 * take effect only with _flexibleChange, since _haveChanged otherwise blocks a second pass.
 */
#include "stage/scenery/sprite_auto_change_all_based_on_bg.h"

#include "data/state/character_selection.h"
#include "engine/render/sprite_renderer.h"
#include "stage/scenery/arena_looks.h"
#include "stage/scenery/environtment_atlas_manager.h"

#include <array>

namespace tt {
namespace {

constexpr auto kSameInEveryArena = std::to_array<std::string_view>(
    {"wall_block_1", "wall_block_2", "wall_block_3", "wall_block_4", "wall_block_5", "wall_block_6", "pillar_big_1",
     "pillar_big_2", "pillar_big_3", "pillar_big_4", "pillar_big_5", "pillar_big_6", "chasm_white"});

bool IsInMenu() { return Scenes::ActiveName() == "Menu"; }

bool IsSwapped(const SpriteRenderer& renderer) {
    // SpriteNameExeption is true for a sprite that does get swapped. Renderers with a
    // TintBasedOnSide keep their sprite.
    return renderer.sprite && SpriteAutoChangeAllBasedOnBG::SpriteNameExeption(renderer.sprite.Name()) &&
           !renderer.Get<TintBasedOnSide>();
}

}  // namespace

TT_REGISTER(SpriteAutoChangeAllBasedOnBG)

void SpriteAutoChangeAllBasedOnBG::OnEnable() {
    // A menu panel is drawn in the frame that opens it, before its start.
    if (!_hasRefrence && IsInMenu()) GetAllSprite();
}

void SpriteAutoChangeAllBasedOnBG::OnStart() {
    GetAllSprite();
    if (const Ref<CharacterSelection> selection = CharacterSelection::Instance(); selection && IsInMenu()) {
        selection->OnArenaChange.Add(this, &SpriteAutoChangeAllBasedOnBG::CharacterSelection_OnArenaChange);
    }
}

void SpriteAutoChangeAllBasedOnBG::GetAllSprite() {
    // The flag makes a second call, such as OnStart after OnEnable, skip collecting, so no
    // renderer is listed twice.
    if (!std::exchange(_hasRefrence, true)) Collect();
    ApplyNewSprite();
}

void SpriteAutoChangeAllBasedOnBG::Collect() {
    for (const Ref<SpriteRenderer>& renderer : Owner()->GetAllInChildren<SpriteRenderer>(Inactive::Include)) {
        // A SpriteBasedOnSide writes to the same renderer, so it is switched off even where this
        // component swaps nothing.
        if (const Ref<SpriteBasedOnSide> rival = renderer->Get<SpriteBasedOnSide>()) rival->SetEnabled(false);
        if (IsSwapped(*renderer)) _allSprites.push_back({renderer, renderer->sprite});
    }
}

void SpriteAutoChangeAllBasedOnBG::ApplyNewSprite() {
    const Ref<EnvirontmentAtlasManager> atlases = EnvirontmentAtlasManager::Instance();
    // Returning here leaves _haveChanged as it was, so a call made before the singletons exist
    // does not use up the one change.
    if (!atlases || !CharacterSelection::Instance() || (_haveChanged && !_flexibleChange)) return;
    for (const auto& [renderer, baseSprite] : _allSprites) {
        if (renderer && renderer->sprite) renderer->sprite = atlases->GetEnvirontmentSprite(baseSprite.Name());
    }
    _haveChanged = true;
}

bool SpriteAutoChangeAllBasedOnBG::SpriteNameExeption(std::string_view spriteName) {
    return std::ranges::count(kSameInEveryArena, spriteName) == 0;
}

void SpriteAutoChangeAllBasedOnBG::Check(Problems& problems) const {
    // One arena stands for all of them, as EnvirontmentAtlasManager checks that the atlases share
    // their names.
    const Atlas anyArena = Atlas::Named("art/arenas/jungle");
    for (const Ref<SpriteRenderer>& renderer : Owner()->GetAllInChildren<SpriteRenderer>(Inactive::Include)) {
        problems.Require(!IsSwapped(*renderer) || anyArena.Find(renderer->sprite.Name()),
                         "the arenas have no sprite '{}': move {} out from under this object", renderer->sprite.Name(),
                         renderer->Owner()->Name());
    }
}

}  // namespace tt
