#pragma once

#include "engine/math/color.h"

#include <string_view>

namespace tt::Config {

/// The number of versus slots.
inline constexpr int PLAYER_TOTAL = 2;

// The tags of the single view's camera and of the two halves of a split screen.
inline constexpr std::string_view MAIN_CAMERA = "MainCamera";
inline constexpr std::string_view FIRST_CAMERA = "FirstCamera";
inline constexpr std::string_view SECOND_CAMERA = "SecondCamera";

/// The steps of DNA that earn one costume.
inline constexpr int REWARD_LIMIT = 5;
/// Generated missions take place in this many of the arenas, from the first.
inline constexpr int USED_ARENA = 4;
inline constexpr int MAX_DAILY_MISSION_ACTIVE = 5;
/// Seconds.
inline constexpr float MAIN_ANIMATION_DELAY = 0.4f;

// Each colour comes with its spelling for rich text.
inline constexpr Color GOLD_COLOR{0xF9 / 255.0f, 0xD2 / 255.0f, 0x0C / 255.0f};
inline constexpr std::string_view GOLD_COLORSTR = "F9D20C";
inline constexpr Color WHITE_AURA_COLOR{0xE5 / 255.0f, 0, 1};
inline constexpr std::string_view WHIRE_AURA_COLORSTR = "e500ff";
inline constexpr Color DARK_AURA_COLOR{0x53 / 255.0f, 0, 0x68 / 255.0f};
inline constexpr std::string_view DARK_AURA_COLORSTR = "530068";

}  // namespace tt::Config
