#pragma once

#include "engine/base/enum.h"
#include "engine/render/sprite.h"
#include "engine/ui/graphic.h"

namespace tt {

struct Region;

/// Sliced keeps the sprite's border, if it has one, and stretches the middle; Tiled repeats the middle instead.
/// Simple stretches the whole picture.
BOOST_DEFINE_ENUM_CLASS(ImageMode, Sliced, Tiled, Simple)

/// How an image is uncovered as its fill amount goes from 0 to 1.
BOOST_DEFINE_ENUM_CLASS(Fill, None, FromLeft, FromRight, FromBottom, FromTop, Clockwise, CounterClockwise)

/// A sprite in a rectangle; without a sprite, a block of colour.
class Image final : public Graphic {
public:
    Sprite sprite;
    ImageMode mode = ImageMode::Sliced;
    bool keepAspect = false;  ///< Fits the whole sprite into the rectangle, unsliced.
    bool additive = false;
    /// Canvas units to a pixel of the border or of a tile. A sprite with borders at its sides only is scaled to the
    /// height as well, so that slanted ends keep their angle.
    float borderScale = 1;

    Fill fill = Fill::None;
    float fillAmount = 1;
    float fillStart = 0;  ///< Where a round fill begins, in degrees clockwise from the top.

    float alphaThreshold = 0;  ///< Only the parts of the sprite that are at least this opaque take touches.

    /// The part of the rectangle that the fill uncovers.
    Region FilledRegion() const;
    Bounds DrawnArea() const override;
    bool IsHit(Vec2 point) const override;

private:
    /// A stretch of one axis of the rectangle, and the shares of the sprite that its ends show.
    struct Strip {
        float from, to;
        float spriteFrom, spriteTo;
    };

    void Paint(Painter& painter) const override;
    std::vector<Strip> Strips(int axis, const Bounds& area) const;
    bool IsStretchedWhole() const;
    float UnitsPerPixel(Vec2 size) const;

    TT_DESCRIBE(Image, Graphic, sprite, mode, keepAspect, additive, borderScale, fill, fillAmount, fillStart,
                alphaThreshold)
};

}  // namespace tt
