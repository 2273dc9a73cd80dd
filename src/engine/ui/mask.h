#pragma once

#include "engine/base/enum.h"
#include "engine/ui/widget.h"

namespace tt {

BOOST_DEFINE_ENUM_CLASS(MaskShape, Box, Ellipse)

/// Keeps the pictures and touches of everything from this object down inside its rectangle and, if the object has an
/// Image with a fill, inside the filled part. Give that Image a clear colour to see only the children.
class Mask : public Widget {
public:
    MaskShape shape = MaskShape::Box;
    float slant = 0;  ///< How far a box leans to the right for each unit of its height.

    void Affect(Surroundings& surroundings) const override;

    TT_DESCRIBE(Mask, Widget, shape, slant)
};

}  // namespace tt
