/*
 * Varies and cleans up short-lived effects. Colours are saved at creation and put back at each
 * disabling, a turn or size is rolled at each enabling, and loose pieces return to their places
 * before a burst.
 */
#include "skills/projectiles/visuals/effect_add_ons.h"

#include "engine/physics/physics.h"
#include "engine/render/sprite_renderer.h"
#include "skills/pooled_effects.h"

namespace tt {
namespace {

constexpr float kSmallestEffect = 0.5f;
constexpr float kLargestEffect = 3;
constexpr float kJunkLifetime = 5;
constexpr float kJunkLift = 1.3f;
constexpr float kWeakestJunkTorque = -500;

}  // namespace

TT_REGISTER(ColorableEffect)
TT_REGISTER(EffectRandomize)
TT_REGISTER(FxJunkExplode)

Color& ColorableEffect::ColorOf(SpriteRenderer& sprite) const {
    // Returns a reference, so saving, changing and resetting all work on the same one of the two
    // colours.
    return _isColorChangeOnMaterial ? sprite.tint : sprite.color;
}

void ColorableEffect::SetDefaultColor() {
    // Entries match _colorableSprites by index. A later call takes the colours of that moment as
    // the defaults.
    _spritesDefaultColor.clear();
    for (const Ref<SpriteRenderer>& sprite : _colorableSprites) _spritesDefaultColor.push_back(ColorOf(*sprite));
}

void ColorableEffect::ChangeSpriteColor(Color color, int spriteIndex) {
    if (spriteIndex >= 0 && spriteIndex < std::ssize(_colorableSprites))
        ColorOf(*_colorableSprites[spriteIndex]) = color;
}

void ColorableEffect::ResetSpriteColor(int spriteIndex) {
    if (spriteIndex >= 0 && spriteIndex < std::ssize(_spritesDefaultColor)) {
        ChangeSpriteColor(_spritesDefaultColor[spriteIndex], spriteIndex);
    }
}

void ColorableEffect::OnDisable() {
    for (int i = 0; i < std::ssize(_colorableSprites); ++i) ResetSpriteColor(i);
}

Routine ColorableEffect::AutoDisable(float delayDuration) {
    co_await Seconds(delayDuration);
    // Switching off leads to OnDisable, which restores the colours for the next use.
    Owner()->SetActive(false);
}

void EffectRandomize::OnEnable() {
    if (randomType == FxRandomize::Rotate) {
        Owner()->SetAngles({0, 0, Random::Range(0, 360)});
    } else {
        // Replaces the scale instead of multiplying it, so sizes don't build up over reuse.
        Owner()->SetLocalScale(Vec3(Random::Range(kSmallestEffect, kLargestEffect)));
    }
}

void FxJunkExplode::OnEnable() {
    for (std::size_t i = 0; i < bodyParts.size(); ++i) {
        const Ref<Object> piece = bodyParts[i]->Owner();
        // True only while this piece has no stored place, so the first enabling records the places
        // and later ones restore them.
        if (i == defaultPos.size()) defaultPos.push_back(piece->LocalPosition());
        piece->SetLocalPosition(defaultPos[i]);
    }
    if (const Ref<Object> blast = PooledEffects::Show(explosion, Position())) blast->SetLocalScale(explosionScale);
    Destroy(Owner(), kJunkLifetime);
}

// Never weaker than -500 and always negative: a force of (4, 10) gives -40 and so -500, while (30,
// 20) gives -600.
float FxJunkExplode::TorqueCalculation(float x, float y) { return std::min(-x * y, kWeakestJunkTorque); }

void FxJunkExplode::ExplodePhysics(Vec2 force) {
    for (const Ref<Body>& piece : bodyParts) {
        // Rolled for each piece, so they scatter to both sides. With a force of (4, 10) and a
        // multiplier of 2, a piece gets 8 or -8 sideways and 13 upwards.
        const float sideways = Random::Range(0, 2) == 0 ? -forceMultiplier.x : forceMultiplier.x;
        piece->AddImpulse({force.x * sideways, force.y * kJunkLift});
        piece->AddTorque(TorqueCalculation(force.x, force.y));
    }
}

}  // namespace tt
