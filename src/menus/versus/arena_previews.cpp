/*
 * Drives what the versus menu shows of an arena: the box that stands out, the preview object and
 * the still backdrops. The boxes listen to the chooser's event, which carries arena and stage,
 * while the preview listens to CharacterSelection's, which carries the arena alone. Backdrops are
 * stilled in two steps: their components are gathered at creation and frozen at start.
 */
#include "menus/versus/arena_previews.h"

#include "data/state/character_selection.h"
#include "engine/physics/body.h"
#include "engine/render/renderer.h"
#include "engine/render/sorting.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect.h"
#include "menus/menu_background.h"
#include "menus/object_lists.h"
#include "menus/versus/ui_versus_arena_select.h"
#include "stage/pickups/pick_up_item.h"
#include "stage/props/shadow_item.h"
#include "stage/scenery/arena_looks.h"
#include "stage/scenery/random_looks.h"
#include "stage/scenery/sprite_auto_change_all_based_on_bg.h"

namespace tt {

TT_REGISTER(ArenaSelectionBox)
TT_REGISTER(MenuArenaSelectionPreview)
TT_REGISTER(MenuPreviewArenaPlatform)
TT_REGISTER(SetWorldPosBasedOnUiElement)

namespace {

constexpr float kSelectedScale = 1.2f;

bool IsPartOfTheLook(Component& component) {
    // In the menu the arena's sprites are applied at once, and a random choice after that would undo it.
    if (ComponentAs<SpriteRandomizer>(component)) return false;
    // The last test asks about the whole object, so a component beside a
    // SpriteAutoChangeAllBasedOnBG stays enabled too.
    return ComponentAs<Renderer>(component) || ComponentAs<ArenaLook>(component) ||
           component.Get<SpriteAutoChangeAllBasedOnBG>();
}

// The body and pick-up tests look at the component's object, so they apply even when the component
// at hand is a renderer that stays enabled.
void Freeze(Component& component) {
    if (!IsPartOfTheLook(component)) component.SetEnabled(false);
    if (const Ref<Body> body = component.Get<Body>()) {
        // A static body is not moved by gravity or collisions, so the piece stays where it was
        // placed.
        body->SetType(BodyType::Static);
        Destroy(component.Get<Shadow_Item>());
    }
    if (component.Get<PickUpItem>()) component.Owner()->SetActive(false);
}

}  // namespace

void ArenaSelectionBox::OnCreate() { highlightSelectedEffect->SetActive(false); }

void ArenaSelectionBox::OnStart() { arenaSelect->OnArenaChange.Add(this, &ArenaSelectionBox::OnArenaChange); }

void ArenaSelectionBox::OnArenaChange(int indexArena, int indexStage) {
    // Both indices must match: a chosen box for arena 2, stage 5 shrinks again when arena 2, stage
    // 4 is announced.
    if (indexArena == arenaIndex && indexStage == stageIndex) {
        Selected();
    } else if (isSelected) {
        UnSelected();
    }
}

void ArenaSelectionBox::ShowSelected(bool selected) {
    isSelected = selected;
    highlightSelectedEffect->SetActive(selected);
    Owner()->SetLocalScale(Vec3(selected ? kSelectedScale : 1));
    canvas->overrideSorting = selected;
}

void MenuArenaSelectionPreview::OnStart() {
    const Ref<CharacterSelection> selection = CharacterSelection::Instance();
    // Shown by hand once, because the event tells of later changes and not of the choice already
    // made.
    ShowArena(selection->ArenaSelected());
    selection->OnArenaChange.Add(this, &MenuArenaSelectionPreview::ShowArena);
}

void MenuArenaSelectionPreview::Activate(int indexArena) { ShowOnly(arenas, indexArena); }

void MenuArenaSelectionPreview::DisableAll() { SetAllActive(arenas, false); }

void MenuArenaSelectionPreview::Check(Problems& problems) const {
    problems.Require(std::ssize(arenas) == kEnumCount<BGArena>, "needs an object for every arena");
}

void MenuPreviewArenaPlatform::OnCreate() {
    for (const Ref<Object>& arena : Get<MenuBackground>()->GetArenas()) {
        arena->CollectInChildren(comp, Inactive::Include);
    }
    // Components on this object are left out, or Freeze would switch off this component and the
    // MenuBackground beside it.
    std::erase_if(comp, [this](Ref<Component> each) { return each->Get<SortingGroup>() || each->Owner() == Owner(); });
}

void MenuPreviewArenaPlatform::OnStart() {
    for (const Ref<Component>& component : std::exchange(comp, {})) {
        // Skips an entry that has gone by its turn, since Freeze destroys Shadow_Item components
        // that the list may hold as well.
        if (component) Freeze(*component);
    }
}

void MenuPreviewArenaPlatform::Check(Problems& problems) const {
    problems.Require(static_cast<bool>(Get<MenuBackground>()), "needs a MenuBackground beside it");
}

void SetWorldPosBasedOnUiElement::OnEnable() {
    // OnStart places the object once; the flag adds a new placing at each enabling, for a widget
    // that may have moved since.
    if (needUpdateOnEnable) MoveToWidget();
}

void SetWorldPosBasedOnUiElement::MoveToWidget() { Owner()->SetPosition(rectRefrence->Position()); }

}  // namespace tt
