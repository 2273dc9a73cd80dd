#include "stage/scenery/random_looks.h"

#include "engine/render/sprite_renderer.h"

namespace tt {

TT_REGISTER(SpriteRandomizer)
TT_REGISTER(RandomizeFlip)

void SpriteRandomizer::OnStart() {
    if (_sprites.empty()) return;
    const int count = static_cast<int>(_sprites.size());
    const int choice = Random::Range(0, _isRandomlyDisabled ? count + 1 : count);
    if (choice == count) return Owner()->SetActive(false);
    _spriteRenderer->sprite = _sprites[choice];
}

// Either way with even odds, or a sprite that content drew flipped would stay flipped every time.
void RandomizeFlip::OnStart() {
    if (_flipX) _spriteToFlip->flipX = Random::Value() > 0.5f;
}

}  // namespace tt
