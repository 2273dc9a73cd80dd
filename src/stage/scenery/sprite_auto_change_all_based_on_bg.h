#pragma once

#include "engine/core.h"
#include "engine/render/sprite.h"

#include <string_view>
#include <vector>

namespace tt {

class SpriteRenderer;

/// Swaps every sprite on and below its object for the chosen arena's sprite of the same name.
class SpriteAutoChangeAllBasedOnBG : public Component {
public:
    /// Collects the sprites, the first time, and applies the arena.
    void GetAllSprite();
    void ApplyNewSprite();
    /// False for the few names that look the same in every arena.
    static bool SpriteNameExeption(std::string_view spriteName);
    void CharacterSelection_OnArenaChange() { GetAllSprite(); }

    void Check(Problems& problems) const override;

protected:
    void OnEnable() override;
    void OnStart() override;

private:
    struct Swapped {
        Ref<SpriteRenderer> renderer;
        Sprite baseSprite;
    };

    void Collect();

    bool _flexibleChange = false;  ///< In the menu, follows every later change of arena too.

    bool _hasRefrence = false;
    bool _haveChanged = false;
    std::vector<Swapped> _allSprites;

    TT_DESCRIBE(SpriteAutoChangeAllBasedOnBG, Component, _flexibleChange)
};

}  // namespace tt
