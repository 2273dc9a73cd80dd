/*
 * Narrows the region that drawing and touch share, by the mask's shape, the fill of the object's
 * Image and any mask already in force.
 */
#include "engine/ui/mask.h"

#include "engine/content/register.h"
#include "engine/ui/image.h"
#include "engine/ui/mesh/surroundings.h"

namespace tt {

TT_REGISTER(Mask)

void Mask::Affect(Surroundings& surroundings) const {
    const Bounds area = Area();
    Region region =
        shape == MaskShape::Box ? Region::Rectangle(area.min, area.max) : Region::Ellipse(area.min, area.max);
    if (const Ref<Image> image = Get<Image>(); image && image->fill != Fill::None) {
        region = region.Intersection(image->FilledRegion());
    }

    // The squeeze is included to match the pictures; touch testing squeezes its point before
    // comparing.
    const Affine toWorld = surroundings.squeeze * Owner()->ToWorld();
    for (Polygon& piece : region.pieces) {
        for (Corner& corner : piece) {
            // Leans about the middle height: a slant of 0.5 moves a corner 40 above it 20 to the
            // right.
            corner.position.x += slant * (corner.position.y - area.Center().y);
            corner.position = toWorld.Point(corner.position);
        }
    }
    if (surroundings.mask) region = region.Intersection(*surroundings.mask);
    surroundings.mask = std::make_shared<Region>(std::move(region));
}

}  // namespace tt
