/*
 * Parses a hex colour by packing it into one 32-bit number and splitting that into channels.
 */
#include "engine/math/color.h"

#include <charconv>
#include <cstdint>

namespace tt {

std::optional<Color> Color::FromHex(std::string_view text) {
    if (text.starts_with('#')) text.remove_prefix(1);
    if (text.size() != 6 && text.size() != 8) return std::nullopt;
    std::uint32_t bits = 0;
    // Parsing stops at the first character that is not a hex digit, so "12345G" fails here.
    if (std::from_chars(text.begin(), text.end(), bits, 16).ptr != text.end()) return std::nullopt;
    // "FF8000" becomes FF8000FF, which is opaque.
    if (text.size() == 6) bits = bits << 8 | 0xFF;
    const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xFF) / 255; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

}  // namespace tt
