/*
 * Varies buildings as they start: walls draw a weighted picture, windows are shown or hidden by
 * chance, and a sample is repeated at even steps.
 */
#include "stage/buildings/dressing.h"

#include "engine/render/sprite_renderer.h"

namespace tt {

TT_REGISTER(WallIndoorRamdomizer)
TT_REGISTER(WindowRandomize)
TT_REGISTER(CopyGenerator)

void WallIndoorRamdomizer::OnCreate() {
    for (const Ref<SpriteRenderer>& wall : Owner()->GetAllInChildren<SpriteRenderer>()) {
        const float draw = Random::Value();
        float sum = 0;
        for (const WallIndoorRandomPick& pick : _randomPicks) {
            // The shares add up to thresholds: with 0.2 and 0.3, a draw of 0.35 passes the first
            // and takes the second at 0.5, while 0.7 changes nothing.
            sum += pick.percentage;
            if (sum <= draw) continue;
            wall->sprite = pick.spriteChoice;
            break;
        }
    }
}

void WindowRandomize::OnCreate() { _windows = Owner()->GetAllInChildren<SpriteRenderer>(); }

void WindowRandomize::OnStart() {
    constexpr float kShownShare = 0.3f;
    for (const Ref<SpriteRenderer>& window : _windows) window->Owner()->SetActive(Random::Value() <= kShownShare);
}

void CopyGenerator::OnStart() {
    // Starts at 1 because the sample itself holds place 0.
    for (int i = 1; i <= _count; ++i) {
        const Vec3 offset(_distance * static_cast<float>(i), 0);
        Instantiate(_prefabToDuplicate, _prefabParent)->SetPosition(_sampleToFollow->Position() + offset);
    }
}

}  // namespace tt
