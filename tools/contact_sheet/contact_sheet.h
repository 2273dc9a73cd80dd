#pragma once

#include "engine/render/pixels.h"
#include "engine/scene/object.h"

#include <string>
#include <vector>

namespace tt {

struct SheetOptions {
    std::vector<std::string> clips;  ///< Only those whose names start with one of these; all when empty.
    int frames = 8;
    int width = 1920;  ///< Pixels.
    bool outlines = true;
};

/// Draws each clip of a template as a row of frames, with its events, colliders and hit boxes. None of the template's
/// game code runs. Throws std::runtime_error when no clip matches, or too many do for one picture.
Pixels DrawContactSheet(Ref<Object> blueprint, const SheetOptions& options);

}  // namespace tt
