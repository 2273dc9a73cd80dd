/*
 * Fits a canvas to its screen or camera, lays out the objects below it and draws their graphics.
 * LayOut works from flat lists that Plan gathers in one walk over the tree, and walks again only
 * when the counts of shapes or reorders have moved on. It measures widgets from the children up,
 * then places and arranges from the parents down. Mode and camera are asked of the outermost
 * canvas, so inner ones follow it.
 */
#include "engine/ui/canvas.h"

#include "engine/content/register.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/hierarchy.h"
#include "engine/scene/world.h"
#include "engine/ui/mesh/painter.h"
#include "engine/ui/rect.h"
#include "engine/ui/shown_graphics.h"
#include "engine/ui/ui_system.h"

namespace tt {

TT_REGISTER(Canvas)

namespace {

/// More than any stage spans.
constexpr float kEverywhere = 1e6f;

}  // namespace

void Canvas::OnSortableCreate() {
    if (const Ref<Rect> rect = Get<Rect>()) rect->_canvas.reset();
    World::Local<UiSystem>().Add(this);
    World::Local<UiSystem>().Reshaped();
    if (FillsAView()) FitToView();
}

void Canvas::OnDestroy() { World::Local<UiSystem>().Reshaped(); }

// Climbs from canvas to canvas, inactive ones included, until none lies above.
const Canvas& Canvas::Root() const {
    const Ref<Object> parent = Owner()->Parent();
    const Ref<Canvas> outer = parent ? parent->GetInParent<Canvas>(Inactive::Include) : nullptr;
    return outer ? outer->Root() : *this;
}

Ref<Camera> Canvas::ViewCamera() const {
    const Canvas& root = Root();
    if (root._mode == CanvasMode::Overlay) return {};
    return root._camera ? root._camera : Camera::Main();
}

Vec2 Canvas::ViewSize() const {
    const Ref<Camera> camera = ViewCamera();
    // At least one pixel each way, so that the division below never meets a zero.
    const Vec2 pixels = glm::max(camera ? camera->PixelBounds().Size() : Screen::Size(), 1.0f);
    // The tighter direction keeps its design size and the other grows: 2400x1080 pixels divide by
    // min(1.25, 1) and stay 2400 wide, while 3840x2160 divide by 2 and give 1920x1080.
    return pixels / std::min(pixels.x / kDesignSize.x, pixels.y / kDesignSize.y);
}

void Canvas::FitToView() {
    Object& object = *Owner();
    const Ref<Camera> camera = ViewCamera();
    const Vec2 center = camera ? Vec2(camera->Position()) : Screen::Size() / 2.0f;
    const Vec3 angles(0, 0, camera ? camera->Owner()->Angles().z : 0);
    // World units per canvas unit. An overlay on 3840x2160 pixels gets 2160 / 1080 = 2; a camera
    // of size 5 with a view 1080 units high gets 10 / 1080.
    Vec3 scale((camera ? 2 * camera->size : Screen::Size().y) / ViewSize().y);
    // The scale is set locally, so the parent's is divided out first. A parent flattened to zero
    // is left out, as it would divide by zero.
    if (const Ref<Object> parent = object.Parent(); parent && parent->Scale().x * parent->Scale().y != 0) {
        scale /= Vec3(Vec2(parent->Scale()), 1);
    }

    // Each value is set only if it differs, so a canvas that already fits leaves its object
    // untouched.
    if (Vec2(object.Position()) != center) object.SetPosition(center);
    if (object.Angles() != angles) object.SetAngles(angles);
    if (object.LocalScale() != scale) object.SetLocalScale(scale);
}

void Canvas::Plan() {
    _measured.clear();
    _steps.clear();
    _placed.clear();
    _arranged.clear();
    Plan(*Owner(), -1);
    // LayOut compares these counts with the current ones; the lists hold raw pointers and are used
    // only while both still match.
    _plannedShapes = World::Local<UiSystem>().Shapes();
    _plannedReorders = World::Local<Hierarchy>().Reorders();
    _isPlanned = true;
}

// Adds the object and its active descendants to the lists. `parent` is the index of the nearest
// step above, which an object without a step of its own passes on to its children.
void Canvas::Plan(const Object& object, int parent) {
    const std::size_t placed = _placed.size();
    const std::size_t arranged = _arranged.size();
    std::vector<Widget*> measured;
    ForEachEnabled<Rect>(object, [&](Rect& rect) { _placed.push_back(&rect); });
    ForEachEnabled<Widget>(object, [&](Widget& widget) {
        if (Hooks::TypeOf(widget).hooks & kMeasureHook) measured.push_back(&widget);
        if (Hooks::TypeOf(widget).hooks & kArrangeHook) _arranged.push_back(&widget);
    });
    const Rect* areaRect = object.Get<Rect>().TryGet();
    const Canvas* canvas = areaRect ? nullptr : object.Get<Canvas>().TryGet();
    int step = parent;
    if (_placed.size() > placed || _arranged.size() > arranged || areaRect || canvas) {
        step = static_cast<int>(_steps.size());
        _steps.push_back({.parent = parent,
                          .placedEnd = static_cast<std::uint32_t>(_placed.size()),
                          .arrangedEnd = static_cast<std::uint32_t>(_arranged.size()),
                          .areaRect = areaRect,
                          .canvas = canvas});
        // Reached by index, since push_back may have moved the steps.
        if (parent >= 0) _steps[parent].holdsSteps = true;
    }
    for (const Object* child : object.ChildView()) {
        if (child->IsActiveSelf()) Plan(*child, step);
    }
    // Appended after the recursion, which is what puts children ahead of their parents in
    // _measured.
    _measured.insert(_measured.end(), measured.begin(), measured.end());
}

void Canvas::LayOut() {
    if (FillsAView()) FitToView();
    if (!_isPlanned || _plannedShapes != World::Local<UiSystem>().Shapes() ||
        _plannedReorders != World::Local<Hierarchy>().Reorders()) {
        Plan();
    }
    for (Widget* widget : _measured) widget->Measure();  // Children first.

    // Parents first. What lies below an object changes neither its size nor its parent's, so each rectangle is
    // measured once for all of its children, instead of once for each child and again for each of theirs.
    const Ref<Object> parent = Owner()->Parent();
    const Bounds outside = parent ? AreaOf(*parent) : Bounds{};
    _areas.resize(_steps.size());
    // Both cursors run on through all steps: with placedEnd 1, 1, 3 the first step places entry 0,
    // the second none and the third entries 1 and 2.
    std::uint32_t placed = 0, arranged = 0;
    for (std::size_t i = 0; i < _steps.size(); ++i) {
        const Step& step = _steps[i];
        // The parent's step comes earlier and has holdsSteps set, so its area is already filled in
        // for this layout.
        const Bounds& parentArea = step.parent < 0 ? outside : _areas[step.parent];
        for (; placed < step.placedEnd; ++placed) _placed[placed]->PlaceIn(parentArea);
        for (; arranged < step.arrangedEnd; ++arranged) _arranged[arranged]->Arrange();
        // No step reads this area, so it is not worked out, and its slot may hold an old value.
        if (!step.holdsSteps) continue;
        if (step.areaRect) {
            _areas[i] = step.areaRect->AreaIn(parentArea);
        } else if (step.canvas && step.canvas->FillsAView()) {
            _areas[i] = Bounds::Around({}, step.canvas->ViewSize());
        } else {
            _areas[i] = parentArea;
        }
    }
}

// Its graphics may lie anywhere outside its rectangle, so they are culled one by one instead.
Bounds Canvas::WorldBounds() const { return Bounds::Around(Position(), Vec2(kEverywhere)); }

// A world canvas shows on any camera, others on their view camera alone. An overlay has none and
// so matches no camera here.
bool Canvas::ShowsOn(const Camera& camera) const { return Mode() == CanvasMode::World || ViewCamera() == &camera; }

void Canvas::Draw(DrawList& list) {
    const float canvasScale = Mode() == CanvasMode::World ? 0 : Root().Pose().Stretch();
    for (const ShownGraphic& shown : GraphicsOf(*this)) {
        Painter painter(list, shown.graphic->Owner()->ToWorld(), shown.surroundings, canvasScale);
        if (painter.CanShow(shown.graphic->DrawnArea())) shown.graphic->Draw(painter);
    }
}

}  // namespace tt
