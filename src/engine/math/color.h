#pragma once

#include <optional>
#include <string_view>

namespace tt {

/// Channels from 0 to 1, not premultiplied. Content writes RRGGBB, RRGGBBAA or a list of three or four numbers.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    /// Reads RRGGBB or RRGGBBAA, with or without a leading '#'.
    static std::optional<Color> FromHex(std::string_view text);

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
    bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

}  // namespace tt
