/*
 * Stretches the texture over the whole rectangle, with v at 1 along the bottom, and draws nothing
 * without one.
 */
#include "engine/ui/raw_image.h"

#include "engine/content/register.h"
#include "engine/render/render_texture.h"
#include "engine/ui/mesh/painter.h"

namespace tt {

TT_REGISTER(RawImage)

void RawImage::Paint(Painter& painter) const {
    if (texture) painter.Quad({.texture = texture.TryGet(), .color = color}, Area(), {{0, 1}, {1, 0}});
}

}  // namespace tt
