#pragma once

#include "engine/core.h"

#include <vector>

namespace tt {

class Body;
class SpriteRenderer;

/// An effect that switches itself off after a while, and then gets its own colours back.
class ColorableEffect : public Component {
public:
    virtual void SetDefaultColor();
    /// An index outside the list is ignored.
    void ChangeSpriteColor(Color color, int spriteIndex);
    void ResetSpriteColor(int spriteIndex);

protected:
    void OnCreate() override { SetDefaultColor(); }
    void OnEnable() override { Start(AutoDisable(_autoDisableDelay)); }
    void OnDisable() override;

private:
    Routine AutoDisable(float delayDuration);
    Color& ColorOf(SpriteRenderer& sprite) const;

    float _autoDisableDelay = 1.5f;
    std::vector<Ref<SpriteRenderer>> _colorableSprites;
    bool _isColorChangeOnMaterial = false;  ///< Recolours the tint, which clips leave alone.
    std::vector<Color> _spritesDefaultColor;

    TT_DESCRIBE(ColorableEffect, Component, _autoDisableDelay, _colorableSprites, _isColorChangeOnMaterial,
                ResetSpriteColor)
};

BOOST_DEFINE_ENUM_CLASS(FxRandomize, Rotate, Scale)

/// Gives each appearance of an effect another turn or size.
class EffectRandomize : public Component {
protected:
    void OnEnable() override;

private:
    FxRandomize randomType = FxRandomize::Rotate;

    TT_DESCRIBE(EffectRandomize, Component, randomType)
};

/// A burst of loose pieces. It is not pooled: it destroys itself.
class FxJunkExplode : public Component {
public:
    void ExplodePhysics(Vec2 force);

protected:
    void OnEnable() override;

private:
    static float TorqueCalculation(float x, float y);

    Ref<Object> explosion;
    Vec3 explosionScale{1, 1, 1};
    Vec3 forceMultiplier{1, 1, 1};  ///< Only x counts.
    std::vector<Ref<Body>> bodyParts;
    std::vector<Vec3> defaultPos;

    TT_DESCRIBE(FxJunkExplode, Component, explosion, explosionScale, forceMultiplier, bodyParts, ExplodePhysics)
};

}  // namespace tt
