#pragma once

#include "engine/ui/widget.h"

namespace tt {

class Painter;

/// A widget that is drawn in its object's rectangle, and that fingers can land on.
class Graphic : public Widget {
public:
    Color color;
    bool touchable = true;  ///< Takes the touch, or keeps it from what lies behind, however faint its colour.
    float reach = 0;        ///< How far outside the rectangle a touch still counts.

    void SetAlpha(float alpha) { color.a = alpha; }

    /// Paints it, after its Shadow if it has one.
    void Draw(Painter& painter) const;
    virtual Bounds DrawnArea() const { return Area(); }
    /// The point is in the object's own space.
    virtual bool IsHit(Vec2 point) const;

protected:
    virtual void Paint(Painter& painter) const = 0;

    TT_DESCRIBE(Graphic, Widget, color, touchable, reach, SetAlpha)
};

/// Takes touches and shows nothing.
class TouchArea final : public Graphic {
    void Paint(Painter& /*painter*/) const override {}

    TT_DESCRIBE(TouchArea, Graphic)
};

/// Draws a tinted copy of its object's graphic behind it.
class Shadow final : public Widget {
public:
    Vec2 offset{0, -8};
    Color color{0, 0, 0, 0.5f};

    TT_DESCRIBE(Shadow, Widget, offset, color)
};

}  // namespace tt
