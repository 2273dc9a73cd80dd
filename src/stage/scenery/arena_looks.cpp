/*
 * Turns the chosen arena into an index and lets each subclass apply its own entry for it: a
 * sprite, a tint or an active object.
 */
#include "stage/scenery/arena_looks.h"

#include "data/state/character_selection.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"

namespace tt {

TT_REGISTER(ArenaLook)
TT_REGISTER(SpriteBasedOnSide)
TT_REGISTER(TintBasedOnSide)
TT_REGISTER(ObjectBasedOnSide)

void ArenaLook::ChangeSprite() {
    if (const Ref<CharacterSelection> selection = CharacterSelection::Instance()) {
        CharacterSelection_OnArenaChange(selection->ArenaSelected());
    }
}

void SpriteBasedOnSide::ChangeSprite(int index) { Get<SpriteRenderer>()->sprite = _spriteType.at(index); }

void TintBasedOnSide::ChangeSprite(int index) {
    (_isUI ? Get<Image>()->color : Get<SpriteRenderer>()->color) = _colorType.at(index);
}

void ObjectBasedOnSide::ChangeSprite(int index) {
    // An object listed for two arenas is on in both, since the test compares objects and not
    // positions.
    for (const Ref<Object>& object : _objects) object->SetActive(object == _objects.at(index));
}

}  // namespace tt
