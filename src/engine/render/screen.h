#pragma once

#include "engine/math/math.h"
#include "engine/render/pixels.h"

#include <string>

namespace tt {

/// What the latest picture cost.
struct DrawStats {
    int drawCalls = 0;
    int triangles = 0;
    double pixelsFilled = 0;        ///< The screen area of every triangle drawn, within its clip: what the fill costs.
    std::size_t atlasBytes = 0;     ///< Video memory that atlas pages hold now.
    std::int64_t atlasUnpacks = 0;  ///< Atlas pages unpacked in this run so far.
};

/// The window, or in a run without one, a screen that is drawn only when a picture is asked for. Sizes are pixels.
namespace Screen {

int Width();
int Height();
Vec2 Size();
/// The window calls this as it changes; a run without one starts at 1280x720 and may choose any size.
void Resize(int width, int height);

/// Draws all cameras and overlays as they stand. Throws std::runtime_error if nothing can draw.
Pixels Capture();
DrawStats Stats();
/// Has the next picture let go of the textures that it does not draw before it unpacks any, as it does after a change
/// of scenes. For a scene that has just changed most of what it shows.
void LetGoOfUnshown();

}  // namespace Screen

/// Makes missing folders. A failure is logged and returns false.
bool SavePng(const Pixels& pixels, const std::string& path);

}  // namespace tt
