#pragma once

#include "engine/base/enum.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace tt {

/// Simple draws a sprite at its own size. The others fill `size`: the sprite's border stays as it is, and its middle
/// is stretched (Sliced) or repeated from the bottom left (Tiled).
BOOST_DEFINE_ENUM_CLASS(DrawMode, Simple, Sliced, Tiled)

/// Shows a sprite with its pivot at the object's position.
class SpriteRenderer final : public Renderer {
public:
    Sprite sprite;
    Color color;
    bool flipX = false;
    bool flipY = false;
    bool additive = false;
    DrawMode mode = DrawMode::Simple;
    Vec2 size;  ///< World units, for Sliced and Tiled. An axis left at 0 takes the sprite's own size.

    void SetAlpha(float alpha) { color.a = alpha; }

    /// The rectangle that it fills, in its object's space.
    Bounds LocalBounds() const;
    Bounds WorldBounds() const override { return Pose().Enclose(LocalBounds()); }
    void Draw(DrawList& list) override;

private:
    Bounds UnflippedBounds() const;
    Vec2 Flip() const { return {flipX ? -1 : 1, flipY ? -1 : 1}; }

    TT_DESCRIBE(SpriteRenderer, Renderer, sprite, color, flipX, flipY, additive, mode, size, SetAlpha)
};

}  // namespace tt
