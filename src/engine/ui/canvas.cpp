#include "engine/ui/canvas.h"

#include "engine/content/register.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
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

void Measure(const Object& object) {
    for (const Object* child : object.ChildView()) {
        if (child->IsActiveSelf()) Measure(*child);
    }
    ForEachEnabled<Widget>(object, [](Widget& widget) { widget.Measure(); });
}

/// Parents first. What lies below an object changes neither its size nor its parent's, so each rectangle is measured
/// once for all of its children, instead of once for each child and again for each of theirs.
void Arrange(const Object& object, const Bounds& parentArea) {
    ForEachEnabled<Rect>(object, [&](Rect& rect) { rect.PlaceIn(parentArea); });
    ForEachEnabled<Widget>(object, [](Widget& widget) { widget.Arrange(); });
    const Bounds area = AreaOf(object, parentArea);
    for (const Object* child : object.ChildView()) {
        if (child->IsActiveSelf()) Arrange(*child, area);
    }
}

}  // namespace

void Canvas::OnCreate() {
    Renderer::OnCreate();
    if (const Ref<Rect> rect = Get<Rect>()) rect->_canvas.reset();
    World::Local<UiSystem>().Add(this);
    if (FillsAView()) FitToView();
}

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
    const Vec2 pixels = glm::max(camera ? camera->PixelBounds().Size() : Screen::Size(), 1.0f);
    return pixels / std::min(pixels.x / kDesignSize.x, pixels.y / kDesignSize.y);
}

void Canvas::FitToView() {
    Object& object = *Owner();
    const Ref<Camera> camera = ViewCamera();
    const Vec2 center = camera ? Vec2(camera->Position()) : Screen::Size() / 2.0f;
    const Vec3 angles(0, 0, camera ? camera->Owner()->Angles().z : 0);
    Vec3 scale((camera ? 2 * camera->size : Screen::Size().y) / ViewSize().y);
    if (const Ref<Object> parent = object.Parent(); parent && parent->Scale().x * parent->Scale().y != 0) {
        scale /= Vec3(Vec2(parent->Scale()), 1);
    }

    if (Vec2(object.Position()) != center) object.SetPosition(center);
    if (object.Angles() != angles) object.SetAngles(angles);
    if (object.LocalScale() != scale) object.SetLocalScale(scale);
}

void Canvas::LayOut() {
    if (FillsAView()) FitToView();
    Measure(*Owner());
    const Ref<Object> parent = Owner()->Parent();
    Arrange(*Owner(), parent ? AreaOf(*parent) : Bounds{});
}

// Its graphics may lie anywhere outside its rectangle, so they are culled one by one instead.
Bounds Canvas::WorldBounds() const { return Bounds::Around(Position(), Vec2(kEverywhere)); }

bool Canvas::ShowsOn(const Camera& camera) const { return Mode() == CanvasMode::World || ViewCamera() == &camera; }

void Canvas::Draw(DrawList& list) {
    const float canvasScale = Mode() == CanvasMode::World ? 0 : Root().Pose().Stretch();
    for (const ShownGraphic& shown : GraphicsOf(*this)) {
        Painter painter(list, shown.graphic->Owner()->ToWorld(), shown.surroundings, canvasScale);
        if (painter.CanShow(shown.graphic->DrawnArea())) shown.graphic->Draw(painter);
    }
}

}  // namespace tt
