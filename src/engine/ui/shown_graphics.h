#pragma once

#include <vector>

#include "engine/ui/graphic.h"
#include "engine/ui/mesh/surroundings.h"

namespace tt {

class Canvas;

/// An enabled graphic on an active object, with what the widgets above it do to it.
struct ShownGraphic {
    const Graphic* graphic = nullptr;
    Surroundings surroundings;
};

/// What a canvas draws, back to front. Good until the next change to any object.
std::vector<ShownGraphic> GraphicsOf(const Canvas& canvas);

}  // namespace tt
