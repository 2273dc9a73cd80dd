#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace tt {

class Canvas;

/// The part of its parent that a rectangle holds on to, as shares of the parent's size from its bottom left.
/// Content writes `[x, y]`, `[left, bottom, right, top]` or a name: Center, Top, Bottom, Left, Right, TopLeft,
/// TopRight, BottomLeft, BottomRight, Fill, FillWidth, FillHeight, FillTop, FillBottom, FillLeft, FillRight.
struct Anchor {
    Vec2 min{0.5f};
    Vec2 max{0.5f};
    Vec2 pivot{0.5f};  ///< The pivot that goes with it: the named side or corner, otherwise the centre.

    void Read(const Node& node, Reader& reader);
};

/// Places an object within its parent's rectangle, in canvas units with y up:
/// `Rect: {anchor: TopLeft, at: [40, -40], size: [300, 90]}`. The object's position is the pivot. Moving the object
/// by other means is fine, and changes the anchored position to match.
class Rect : public Component {
public:
    static constexpr bool kWakesFirst = true;

    /// From the anchor to the pivot.
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);
    /// The size beyond what the anchor spans: along an axis that does not stretch, the size itself.
    Vec2 SizeDelta() const { return _size; }
    void SetSizeDelta(Vec2 size);

    Vec2 Size() const;
    void SetSize(Vec2 size) { SetSizeDelta(_size + size - Size()); }

    const Anchor& GetAnchor() const { return _anchor; }
    void SetAnchor(Anchor anchor);
    Vec2 Pivot() const { return _pivot.value_or(_anchor.pivot); }

    /// The rectangle in the object's own space.
    Bounds Area() const;
    /// The same, for a parent whose rectangle is `parentArea`.
    Bounds AreaIn(const Bounds& parentArea) const;
    bool IgnoresLayout() const { return _ignoreLayout; }

    /// Brings the object's position up to date.
    void Place();
    /// The same, for a parent whose rectangle is `parentArea`. The canvas does so in every frame, measuring each
    /// rectangle once for all of its children.
    void PlaceIn(const Bounds& parentArea);
    /// Moves the bottom left corner to a point in the parent's space.
    void PlaceCorner(Vec2 corner);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnHierarchyChanged() override;
    /// A disabled rectangle still gives its object's area.
    void OnDestroy() override;

private:
    friend class Canvas;

    /// The canvas on the object, if it is one that takes its size and place from a view.
    const Canvas* ViewFillingCanvas() const;
    Bounds ParentArea() const;
    /// What the size depends on of the parent's rectangle: all of it, or nothing when the anchor spans nothing.
    Bounds StretchingArea() const;
    Vec2 SizeIn(const Bounds& parentArea) const;
    Vec2 AnchorPoint() const { return AnchorPointIn(ParentArea()); }
    Vec2 AnchorPointIn(const Bounds& parentArea) const;
    void PlaceAt(Vec2 position);
    void PlaceWithChildren();

    Anchor _anchor;
    Vec2 _at;
    Vec2 _size;
    std::optional<Vec2> _pivot;  ///< Shares of the size, from the bottom left.
    bool _ignoreLayout = false;  ///< Stays out of its parent's row, column or grid.
    Vec2 _placedAt;              ///< Any other local position means that something else has moved the object.
    /// The canvas on the object, once looked for. One that is added later forgets it.
    mutable std::optional<Ref<Canvas>> _canvas;

    TT_DESCRIBE(Rect, Component, _anchor, _at, _size, _pivot, _ignoreLayout)
};

/// An object's rectangle in its own space. One without a Rect has that of its parent.
Bounds AreaOf(const Object& object);
/// The same, when the parent's rectangle is already measured.
Bounds AreaOf(const Object& object, const Bounds& parentArea);

}  // namespace tt
