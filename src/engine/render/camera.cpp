/*
 * Answers questions about a camera's geometry from a View built anew on each call, so a change of
 * pose, size, viewport or target shows at once. Enabling enters the camera in the world's
 * Graphics, and Main searches that list.
 */
#include "engine/render/camera.h"

#include "engine/content/register.h"
#include "engine/render/graphics.h"
#include "engine/render/render_texture.h"
#include "engine/render/view.h"

namespace tt {

TT_REGISTER(Camera)

void Viewport::Read(const Node& node, Reader& reader) {
    std::array<float, 4> numbers{};
    ReadValue(numbers, node, reader);
    *this = {numbers[0], numbers[1], numbers[2], numbers[3]};
}

Ref<Camera> Camera::Main() {
    for (Camera* camera : World::Local<Graphics>().Cameras()) {
        // The list runs from the lowest depth up, so the lowest of several tagged cameras wins.
        if (camera->Owner()->HasTag("MainCamera")) return camera;
    }
    return {};
}

Bounds Camera::PixelBounds() const { return View(*this).pixels; }

float Camera::Aspect() const {
    const Vec2 pixels = PixelBounds().Size();
    // An empty view has no aspect; 1 avoids a division by zero.
    return pixels.x > 0 && pixels.y > 0 ? pixels.x / pixels.y : 1;
}

Bounds Camera::WorldBounds() const { return View(*this).worldBounds; }

Vec2 Camera::ScreenToWorld(Vec2 point) const {
    const View view(*this);
    // The floor of one pixel keeps an empty view from dividing by zero.
    return view.toWorld.Point((point - view.pixels.min) / glm::max(view.pixels.Size(), 1.0f));
}

Vec2 Camera::WorldToScreen(Vec2 point) const {
    const View view(*this);
    return view.pixels.min + view.FromWorld().Point(point) * view.pixels.Size();
}

Pixels Camera::Capture(int width, int height) { return World::Local<Graphics>().CaptureAlone(*this, width, height); }

void Camera::OnEnable() { World::Local<Graphics>().Add(*this); }
void Camera::OnDisable() { World::Local<Graphics>().Remove(*this); }

Vec2 Camera::TargetSize() const { return target ? Vec2(target->Width(), target->Height()) : Screen::Size(); }

}  // namespace tt
