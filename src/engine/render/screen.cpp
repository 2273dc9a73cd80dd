/*
 * Passes each call on to the world's Graphics or AtlasStore and keeps no state of its own.
 */
#include "engine/render/screen.h"

#include "engine/render/atlas_store.h"
#include "engine/render/graphics.h"

namespace tt::Screen {

int Width() { return World::Local<Graphics>().screenSize.x; }
int Height() { return World::Local<Graphics>().screenSize.y; }
Vec2 Size() { return World::Local<Graphics>().screenSize; }
// Neither side goes below 1: Resize(0, 720) gives 1 by 720.
void Resize(int width, int height) { World::Local<Graphics>().screenSize = {std::max(width, 1), std::max(height, 1)}; }

Pixels Capture() { return World::Local<Graphics>().CaptureScreen(); }
DrawStats Stats() { return World::Local<Graphics>().Stats(); }
void LetGoOfUnshown() { World::Local<AtlasStore>().SweepAtNextPicture(); }

}  // namespace tt::Screen
