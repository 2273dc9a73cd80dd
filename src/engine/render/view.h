#pragma once

#include "engine/render/camera.h"

namespace tt {

class Renderer;

/// What a camera sees on a target of a given size, worked out once for all the renderers that are tested against it.
struct View {
    const Camera* camera = nullptr;
    Vec2 targetSize;
    Bounds pixels;    ///< From the target's bottom left.
    Affine2 toWorld;  ///< From viewport points, which run from (0, 0) to (1, 1) across the view.
    Bounds worldBounds;

    explicit View(const Camera& source) : View(source, source.TargetSize()) {}
    View(const Camera& source, Vec2 size);

    bool IsEmpty() const { return pixels.max.x <= pixels.min.x || pixels.max.y <= pixels.min.y || camera->size <= 0; }
    /// From the world to viewport points. An empty view sends everything to its centre.
    Affine2 FromWorld() const;
    /// From the world to the target's pixels, counted from its top left.
    Affine2 ToPixels() const;
    TexelRect Clip() const;
    bool Sees(const Renderer& renderer) const;
};

}  // namespace tt
