#pragma once

#include "skills/projectiles/visuals/object_visual.h"

namespace tt {

/// Gives every colourable sprite of a shield or an armour part the colour.
inline void PaintShield(ObjectVisual& shield, Color color) {
    for (int i = 0; i < shield.ColorableSpritesCount(); ++i) shield.ChangeSpriteColor(color, i);
}

}  // namespace tt
