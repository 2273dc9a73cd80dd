/*
 * Works out a camera's pixel rectangle and its mapping to the world once, so that culling,
 * clipping and drawing agree. The constructor fills the fields in order, since the aspect needs
 * the snapped pixels and the world bounds need the finished mapping.
 */
#include "engine/render/view.h"

#include "engine/render/renderer.h"

namespace tt {

View::View(const Camera& source, Vec2 size) : camera(&source), targetSize(size) {
    const Viewport& port = source.viewport;
    // Rounds corners, not sizes, so that viewports sharing an edge share its pixel too.
    const auto snap = [size](Vec2 share) { return glm::round(glm::clamp(share, 0.0f, 1.0f) * size); };
    pixels = {snap({port.x, port.y}), snap({port.x + port.width, port.y + port.height})};

    const float aspect = IsEmpty() ? 1 : pixels.Size().x / pixels.Size().y;
    const Affine& pose = source.Owner()->ToWorld();
    const Vec2 turned = Normalized(Vec2(pose.y));
    // A pose without a usable up direction counts as upright.
    const Vec2 up = turned == Vec2() ? Vec2(0, 1) : turned;
    // The camera's size is half the view's height: size 5 at 1280x720 shows 10 units by about
    // 17.8.
    toWorld.x = Vec2(up.y, -up.x) * (2 * source.size * aspect);
    toWorld.y = up * (2 * source.size);
    toWorld.origin = Vec2(pose.origin) - (toWorld.x + toWorld.y) / 2.0f;
    worldBounds = toWorld.Enclose({{0, 0}, {1, 1}});
}

Affine2 View::FromWorld() const { return toWorld.Inverse().value_or(Affine2{{}, {}, {0.5f, 0.5f}}); }

Affine2 View::ToPixels() const {
    const Vec2 size = pixels.Size();
    // The negative height turns y over, as pixels here count down from the top.
    return Affine2{{size.x, 0}, {0, -size.y}, {pixels.min.x, targetSize.y - pixels.min.y}} * FromWorld();
}

TexelRect View::Clip() const {
    return {RoundToInt(pixels.min.x), RoundToInt(targetSize.y - pixels.max.y), RoundToInt(pixels.Size().x),
            RoundToInt(pixels.Size().y)};
}

bool View::Sees(const Renderer& renderer) const {
    return (camera->layers & ~camera->hides).Contains(renderer.Owner()->GetLayer()) && !renderer.IsOverlay() &&
           renderer.WorldBounds().Overlaps(worldBounds) && renderer.ShowsOn(*camera);
}

}  // namespace tt
