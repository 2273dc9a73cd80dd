/*
 * Sizes and places child rectangles in lines and grids. Measure, when `hug` is set, fits the
 * object to its children, and Arrange places them inside Room. Measure reads the children's
 * current sizes, so those must be settled first, and Arrange must follow it to see the new
 * rectangle.
 */
#include "engine/ui/layout.h"

#include "engine/content/register.h"

namespace tt {

TT_REGISTER(Layout)
TT_REGISTER(LineLayout)
TT_REGISTER(RowLayout)
TT_REGISTER(ColumnLayout)
TT_REGISTER(GridLayout)

std::vector<Rect*> Layout::Items() const {
    std::vector<Rect*> items;
    for (const Object* child : Owner()->ChildView()) {
        Rect* rect = child->Get<Rect>().TryGet();
        if (rect && child->IsActiveSelf() && !rect->IgnoresLayout()) items.push_back(rect);
    }
    return items;
}

Bounds Layout::Room() const {
    const Bounds area = Area();
    return {area.min + padding, area.max - padding};
}

float LineLayout::Length(const std::vector<Rect*>& items) const {
    float length = 0;
    for (const Rect* item : items) length += item->Size()[Axis()] + spacing;
    // Drops the gap counted after the last item: three of 50 with a spacing of 10 take 170.
    return items.empty() ? 0 : length - spacing;
}

void LineLayout::Measure() {
    const Ref<Rect> rect = Get<Rect>();
    if (!hug || !rect) return;
    Vec2 size = rect->Size();
    size[Axis()] = Length(Items()) + 2 * padding[Axis()];
    rect->SetSize(size);
}

void LineLayout::Arrange() {
    const int along = Axis(), across = 1 - along;
    std::vector<Rect*> items = Items();
    // y counts upwards, so a column is built from its last child.
    if (reverse != (along == 1)) std::ranges::reverse(items);

    const Bounds room = Room();
    Vec2 corner;
    // When the items are too long the spare room is negative, and a pivot of 0.5 lets them stick
    // out equally at both ends.
    corner[along] = room.min[along] + (room.Size()[along] - Length(items)) * align.pivot[along];
    for (Rect* item : items) {
        Vec2 size = item->Size();
        if (stretch) {
            size[across] = room.Size()[across];
            item->SetSize(size);
        }
        corner[across] = room.min[across] + (room.Size()[across] - size[across]) * align.pivot[across];
        item->PlaceCorner(corner);
        corner[along] += size[along] + spacing;
    }
}

int GridLayout::ColumnsFor(int count) const {
    // n cells need n - 1 gaps, so one gap is added to the width: (320 + 10) / 110 gives 3. The
    // 0.01 keeps rounding from losing a column that just fits.
    const int fitting = FloorToInt((Room().Size().x + spacing.x + 0.01f) / std::max(cell.x + spacing.x, 1.0f));
    return Clamp(columns > 0 ? columns : fitting, 1, std::max(count, 1));
}

Vec2 GridLayout::ExtentOf(int count) const {
    if (count == 0) return {};
    const int wide = ColumnsFor(count);
    return Vec2(wide, (count + wide - 1) / wide) * (cell + spacing) - spacing;
}

void GridLayout::Measure() {
    const Ref<Rect> rect = Get<Rect>();
    if (!hug || !rect) return;
    const Vec2 size = ExtentOf(static_cast<int>(Items().size())) + 2.0f * padding;
    // With `columns` at 0 the count is derived from the width, so the width is left alone.
    rect->SetSize({columns > 0 ? size.x : rect->Size().x, size.y});
}

void GridLayout::Arrange() {
    const std::vector<Rect*> items = Items();
    const int count = static_cast<int>(items.size()), wide = ColumnsFor(count);
    const Bounds room = Room();
    const Vec2 extent = ExtentOf(count);
    const Vec2 firstCenter = room.min + (room.Size() - extent) * align.pivot + Vec2(cell.x / 2, extent.y - cell.y / 2);
    for (int i = 0; i < count; ++i) {
        // Rows go down while y counts up: in 3 columns, items[4] sits one cell right of the first
        // and one below.
        items[i]->PlaceCorner(firstCenter + Vec2(i % wide, -(i / wide)) * (cell + spacing) - items[i]->Size() / 2.0f);
    }
}

}  // namespace tt
