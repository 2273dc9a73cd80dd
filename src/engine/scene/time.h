#pragma once

#include <cstdint>

/// All in seconds. Game time is real time multiplied by the scale.
namespace tt::Time {

/// The game time that one physics step covers.
inline constexpr float kStep = 0.02f;

/// The game time of this frame; during a physics step, kStep.
float Delta();
float UnscaledDelta();
/// Since the start of the run.
float Now();
float UnscaledNow();
std::int64_t FrameCount();

float Scale();
/// Takes effect with the next frame. Negative values count as 0.
void SetScale(float scale);

}  // namespace tt::Time
