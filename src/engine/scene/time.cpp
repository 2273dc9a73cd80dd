/*
 * Reads and sets the current world's FrameClock, switching the deltas to step values during
 * physics steps.
 */
#include "engine/scene/time.h"

#include "engine/scene/frame_clock.h"
#include "engine/scene/world.h"

namespace tt::Time {
namespace {

FrameClock& State() { return World::Local<FrameClock>(); }

}  // namespace

float Delta() { return State().isInStep ? kStep : State().delta; }
// At scale 0.5 a step covers 0.02 / 0.5 = 0.04 real seconds.
float UnscaledDelta() { return State().isInStep && Scale() > 0 ? kStep / Scale() : State().unscaledDelta; }
float Now() { return static_cast<float>(State().now); }
float UnscaledNow() { return static_cast<float>(State().unscaledNow); }
std::int64_t FrameCount() { return State().frame; }
float Scale() { return State().scale; }
// NaN also becomes 0.
void SetScale(float scale) { State().scale = scale > 0 ? scale : 0; }

}  // namespace tt::Time
