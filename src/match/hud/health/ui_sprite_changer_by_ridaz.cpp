/*
 * Swaps the sprite of the Image on its own object, or does nothing without one.
 */
#include "match/hud/health/ui_sprite_changer_by_ridaz.h"

#include "engine/ui/image.h"

namespace tt {

TT_REGISTER(UI_SpriteChangerByRidaz)

void UI_SpriteChangerByRidaz::UpdateSprite(bool isRidaz) {
    if (const Ref<Image> image = Get<Image>()) image->sprite = isRidaz ? ridazSprite : defSprite;
}

}  // namespace tt
