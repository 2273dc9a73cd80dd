/*
 * Finds what lies under a screen point and converts points between the screen and objects. Raycast
 * lists the owners of the touched graphics from the top canvas down, testing each in its own space
 * through TakesTouch; ControlAt and IsFingerOver build on that list. Where a canvas has no camera,
 * screen points serve as world points.
 */
#include "engine/ui/pointer.h"

#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/shown_graphics.h"
#include "engine/ui/ui_system.h"

namespace tt {

namespace {

// Only an object outside a canvas falls back to the main camera; the result for a canvas may be
// null.
Ref<Camera> CameraOf(const Object& object) {
    const Ref<Canvas> canvas = object.GetInParent<Canvas>(Inactive::Include);
    return canvas ? canvas->ViewCamera() : Camera::Main();
}

/// Solved in the plane of the screen, so that it also holds for an object turned about x or y.
/// Nothing for one that is edge-on or scaled flat.
std::optional<Vec2> WorldToLocal(const Object& object, Vec2 point) {
    const std::optional<Affine2> toLocal = Affine2::Of(object.ToWorld()).Inverse();
    if (!toLocal) return std::nullopt;
    return toLocal->Point(point);
}

bool TakesTouch(const ShownGraphic& shown, Vec2 worldPoint) {
    if (!shown.graphic->touchable || !shown.surroundings.touchable) return false;
    const std::optional<Vec2> local = WorldToLocal(*shown.graphic->Owner(), worldPoint);
    // The mask was stored squeezed with the picture, but the graphic is tested unsqueezed, so only
    // the mask test squeezes the point.
    return local && shown.graphic->IsHit(*local) &&
           (!shown.surroundings.mask ||
            shown.surroundings.mask->Contains(shown.surroundings.squeeze.Point(worldPoint)));
}

bool HasEnabledHandler(const Object& object) {
    return std::ranges::any_of(object.ComponentView(), [](Component* component) {
        return component->IsEnabled() && dynamic_cast<PointerHandler*>(component);
    });
}

}  // namespace

std::vector<Ref<Object>> Ui::Raycast(Vec2 point) {
    std::vector<Ref<Object>> hits;
    for (const Ref<Canvas>& canvas : World::Local<UiSystem>().CanvasesFromTop()) {
        const Ref<Camera> camera = canvas->ViewCamera();
        const bool isSeenThere =
            camera ? camera->IsActiveAndEnabled() && camera->PixelBounds().Contains(point) : canvas->IsOverlay();
        if (!isSeenThere) continue;

        const Vec2 worldPoint = camera ? camera->ScreenToWorld(point) : point;
        const std::vector<ShownGraphic> graphics = GraphicsOf(*canvas);
        // Later graphics are tested first, as ControlAt takes the first hit for the topmost.
        for (auto shown = graphics.rbegin(); shown != graphics.rend(); ++shown) {
            if (TakesTouch(*shown, worldPoint)) hits.push_back(shown->graphic->Owner());
        }
    }
    return hits;
}

Ref<Object> Ui::ControlAt(Vec2 point) {
    const std::vector<Ref<Object>> hits = Raycast(point);
    // Only the front hit counts: if neither it nor a parent has an enabled handler the result is
    // null, even with a control behind.
    Ref<Object> object = hits.empty() ? nullptr : hits.front();
    while (object && !HasEnabledHandler(*object)) object = object->Parent();
    return object;
}

bool Ui::IsFingerOver(FingerId finger) {
    return std::ranges::any_of(
        Input::Fingers(), [&](const Finger& down) { return down.id == finger && !Raycast(down.position).empty(); });
}

Vec2 Ui::ScreenToLocal(const Object& object, Vec2 point) {
    const Ref<Camera> camera = CameraOf(object);
    // An object that is edge-on or scaled flat has no inverse, and gets its own origin as the
    // answer.
    return WorldToLocal(object, camera ? camera->ScreenToWorld(point) : point).value_or(Vec2());
}

Vec2 Ui::LocalToScreen(const Object& object, Vec2 local) {
    const Ref<Camera> camera = CameraOf(object);
    const Vec2 world = object.ToWorld().Point(local);
    return camera ? camera->WorldToScreen(world) : world;
}

void Ui::LayOut() { World::Local<UiSystem>().LayOut(); }

}  // namespace tt
