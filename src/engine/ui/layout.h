#pragma once

#include "engine/ui/rect.h"
#include "engine/ui/widget.h"

namespace tt {

/// Places the active children that have a Rect, in their order. Their own sizes count, but not their scales.
class Layout : public Widget {
public:
    Anchor align;      ///< Where the children gather when there is room to spare: Center, TopLeft and so on.
    Vec2 padding;      ///< On each side.
    bool hug = false;  ///< Resizes this object to its children.

protected:
    std::vector<Rect*> Items() const;
    /// The padded part of the rectangle.
    Bounds Room() const;

    TT_DESCRIBE(Layout, Widget, align, padding, hug)
};

/// Children one after another along an axis. `hug` acts along that axis only.
class LineLayout : public Layout {
public:
    float spacing = 0;
    bool stretch = false;  ///< Makes every child as thick as the line.
    bool reverse = false;  ///< Last child first.

    void Measure() override;
    void Arrange() override;

protected:
    /// 0 for x, 1 for y.
    virtual int Axis() const = 0;

private:
    float Length(const std::vector<Rect*>& items) const;

    TT_DESCRIBE(LineLayout, Layout, spacing, stretch, reverse)
};

/// From left to right.
class RowLayout : public LineLayout {
    int Axis() const override { return 0; }

    TT_DESCRIBE(RowLayout, LineLayout)
};

/// From top to bottom.
class ColumnLayout : public LineLayout {
    int Axis() const override { return 1; }

    TT_DESCRIBE(ColumnLayout, LineLayout)
};

/// Rows of equal cells from the top left, with each child centred in its cell.
class GridLayout : public Layout {
public:
    Vec2 cell{100, 100};
    Vec2 spacing;
    int columns = 0;  ///< 0 for as many as fit.

    void Measure() override;
    void Arrange() override;

private:
    int ColumnsFor(int count) const;
    Vec2 ExtentOf(int count) const;

    TT_DESCRIBE(GridLayout, Layout, cell, spacing, columns)
};

}  // namespace tt
