#pragma once

#include "engine/core.h"
#include "engine/render/sprite.h"

namespace tt {

/// Gives its image another sprite for the secret character.
class UI_SpriteChangerByRidaz : public Component {
public:
    void UpdateSprite(bool isRidaz);

private:
    Sprite defSprite;
    Sprite ridazSprite;

    TT_DESCRIBE(UI_SpriteChangerByRidaz, Component, defSprite, ridazSprite)
};

}  // namespace tt
