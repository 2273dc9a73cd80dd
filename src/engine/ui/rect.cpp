/*
 * Turns anchors, offsets and sizes into rectangles and local positions. Areas are not stored: they
 * are worked out on request from the parent's, climbing until an anchor spans nothing, a canvas
 * takes its size from a view or the root is reached. Positions are written to the object and
 * remembered in _placedAt, so that a later mismatch reveals a move from elsewhere, which becomes
 * the new offset. A rectangle on a view-filling canvas is not moved here.
 */
#include "engine/ui/rect.h"

#include "engine/content/register.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_system.h"

namespace tt {

TT_REGISTER(Rect)

namespace {

struct NamedAnchor {
    std::string_view name;
    float left, bottom, right, top;
};

constexpr NamedAnchor kNamedAnchors[] = {
    {"Center", 0.5f, 0.5f, 0.5f, 0.5f},
    {"Top", 0.5f, 1, 0.5f, 1},
    {"Bottom", 0.5f, 0, 0.5f, 0},
    {"Left", 0, 0.5f, 0, 0.5f},
    {"Right", 1, 0.5f, 1, 0.5f},
    {"TopLeft", 0, 1, 0, 1},
    {"TopRight", 1, 1, 1, 1},
    {"BottomLeft", 0, 0, 0, 0},
    {"BottomRight", 1, 0, 1, 0},
    {"Fill", 0, 0, 1, 1},
    {"FillWidth", 0, 0.5f, 1, 0.5f},
    {"FillHeight", 0.5f, 0, 0.5f, 1},
    {"FillTop", 0, 1, 1, 1},
    {"FillBottom", 0, 0, 1, 0},
    {"FillLeft", 0, 0, 0, 1},
    {"FillRight", 1, 0, 1, 1},
};

Anchor AnchorNamed(const Node& node) {
    std::vector<std::string> valid;
    for (const auto& [name, left, bottom, right, top] : kNamedAnchors) {
        // The pivot is the middle of the span: FillTop, from (0, 1) to (1, 1), gets (0.5, 1), and
        // a corner gets itself.
        if (name == node.AsText()) return {{left, bottom}, {right, top}, Vec2(left + right, bottom + top) / 2.0f};
        valid.emplace_back(name);
    }
    node.Fail(UnknownName("anchor", node.text, valid));
}

/// The canvas on this object, if it is one that takes its size and place from a view.
const Canvas* ViewFillingCanvas(const Object& object) {
    const Canvas* canvas = object.Get<Canvas>().TryGet();
    return canvas && canvas->FillsAView() ? canvas : nullptr;
}

}  // namespace

void Anchor::Read(const Node& node, Reader& /*reader*/) {
    if (!node.IsList()) {
        *this = AnchorNamed(node);
        return;
    }
    const std::vector<Node>& numbers = node.items;
    if (numbers.size() != 2 && numbers.size() != 4) node.Fail("expected [x, y] or [left, bottom, right, top]");
    min = {numbers[0].AsFloat(), numbers[1].AsFloat()};
    max = numbers.size() == 2 ? min : Vec2(numbers[2].AsFloat(), numbers[3].AsFloat());
    // Numbers leave the pivot central: [0, 1] holds the same corner as TopLeft but pivots at (0.5,
    // 0.5).
    pivot = Vec2(0.5f);
}

const Canvas* Rect::ViewFillingCanvas() const {
    // An empty Ref is remembered too, so an object without a canvas is not searched again.
    if (!_canvas) _canvas = Get<Canvas>();
    const Canvas* canvas = _canvas->TryGet();
    return canvas && canvas->FillsAView() ? canvas : nullptr;
}

Bounds AreaOf(const Object& object) {
    if (const Ref<Rect> rect = object.Get<Rect>()) return rect->Area();
    if (const Canvas* canvas = ViewFillingCanvas(object)) return Bounds::Around({}, canvas->ViewSize());
    return object.Parent() ? AreaOf(*object.Parent()) : Bounds{};
}

Bounds AreaOf(const Object& object, const Bounds& parentArea) {
    if (const Ref<Rect> rect = object.Get<Rect>()) return rect->AreaIn(parentArea);
    if (const Canvas* canvas = ViewFillingCanvas(object)) return Bounds::Around({}, canvas->ViewSize());
    return parentArea;
}

void Rect::OnEnable() {
    World::Local<UiSystem>().Reshaped();
    Place();
}

void Rect::OnDisable() { World::Local<UiSystem>().Reshaped(); }

void Rect::OnHierarchyChanged() { World::Local<UiSystem>().Reshaped(); }

void Rect::OnDestroy() { World::Local<UiSystem>().Reshaped(); }

Vec2 Rect::AnchoredPosition() const {
    const Vec2 local = Owner()->LocalPosition();
    // A move from elsewhere reads back as an offset: with the anchor point at x 100, an object
    // moved to 130 reports 30.
    return local == _placedAt || ViewFillingCanvas() ? _at : local - AnchorPoint();
}

void Rect::SetAnchoredPosition(Vec2 position) { PlaceAt(position); }

void Rect::SetSizeDelta(Vec2 size) {
    if (size == _size) return;
    _size = size;
    PlaceWithChildren();
}

void Rect::SetAnchor(Anchor anchor) {
    // Must come before the new anchor is set. The offset is read under the old anchor and the
    // current position marked as placed, so that placing keeps the offset and moves the object,
    // not the reverse.
    _at = AnchoredPosition();
    _placedAt = Owner()->LocalPosition();
    _anchor = anchor;
    PlaceWithChildren();
}

Vec2 Rect::Size() const { return SizeIn(StretchingArea()); }

Vec2 Rect::SizeIn(const Bounds& parentArea) const {
    if (const Canvas* canvas = ViewFillingCanvas()) return canvas->ViewSize();
    // In a parent 800 wide, a span from 0 to 1 with a size of -40 gives 760.
    return _anchor.min == _anchor.max ? _size : _size + parentArea.Size() * (_anchor.max - _anchor.min);
}

Bounds Rect::Area() const { return AreaIn(StretchingArea()); }

Bounds Rect::AreaIn(const Bounds& parentArea) const {
    const Vec2 size = SizeIn(parentArea);
    const Vec2 pivot = ViewFillingCanvas() ? Vec2(0.5f) : Pivot();
    // The pivot is the origin: 300 by 90 with pivot (0, 1) reaches from (0, -90) to (300, 0).
    return {-size * pivot, size * (1.0f - pivot)};
}

void Rect::Place() {
    if (!ViewFillingCanvas()) PlaceIn(ParentArea());
}

void Rect::PlaceIn(const Bounds& parentArea) {
    // PlaceAt(AnchoredPosition()), with the parent's area measured once.
    if (ViewFillingCanvas()) return;
    const Vec2 local = Owner()->LocalPosition();
    const Vec2 anchor = AnchorPointIn(parentArea);
    // Taking the foreign move into the offset first makes the sum below give that same position
    // again, so the object stays put.
    if (local != _placedAt) _at = local - anchor;
    _placedAt = anchor + _at;
    if (local != _placedAt) Owner()->SetLocalPosition(_placedAt);
}

// Subtracting the area's min turns the corner into the pivot's position: at 100 by 50 with a
// central pivot, corner (10, 10) puts the pivot at (60, 35).
void Rect::PlaceCorner(Vec2 corner) { PlaceAt(corner - Area().min - AnchorPoint()); }

Bounds Rect::ParentArea() const {
    const Ref<Object> parent = Owner()->Parent();
    return parent ? AreaOf(*parent) : Bounds{};
}

Bounds Rect::StretchingArea() const { return _anchor.min == _anchor.max ? Bounds{} : ParentArea(); }

Vec2 Rect::AnchorPointIn(const Bounds& parentArea) const {
    return parentArea.min + parentArea.Size() * (_anchor.min + (_anchor.max - _anchor.min) * Pivot());
}

void Rect::PlaceAt(Vec2 position) {
    _at = position;
    if (ViewFillingCanvas()) return;
    _placedAt = AnchorPoint() + _at;
    if (Vec2(Owner()->LocalPosition()) != _placedAt) Owner()->SetLocalPosition(_placedAt);
}

void Rect::PlaceWithChildren() {
    // Areas depend on sizes and anchors, not on positions, so the order of the visits does not
    // matter.
    for (const Ref<Rect>& rect : Owner()->GetAllInChildren<Rect>()) rect->Place();
}

}  // namespace tt
