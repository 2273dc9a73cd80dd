#pragma once

#include "engine/core.h"
#include "engine/render/sprite.h"

#include <vector>

namespace tt {

class SpriteRenderer;

/// Shows one sprite of a list.
class SpriteRandomizer : public Component {
protected:
    void OnStart() override;

private:
    Ref<SpriteRenderer> _spriteRenderer;
    std::vector<Sprite> _sprites;
    bool _isRandomlyDisabled = false;  ///< Hiding the object is one more choice.

    TT_DESCRIBE(SpriteRandomizer, Component, _spriteRenderer, _sprites, _isRandomlyDisabled)
};

/// Mirrors a sprite every other time.
class RandomizeFlip : public Component {
protected:
    void OnStart() override;

private:
    Ref<SpriteRenderer> _spriteToFlip;
    bool _flipX = true;

    TT_DESCRIBE(RandomizeFlip, Component, _spriteToFlip, _flipX)
};

}  // namespace tt
