/*
 * Converts colours to and from hexadecimal text, two digits a channel. Reading goes through
 * HexToDec, which throws on bad text, and writing through DecToHex.
 */
#include "core/utils/color_utils.h"

#include "engine/math/math.h"

#include <fmt/core.h>

#include <charconv>
#include <stdexcept>

namespace tt::ColorUtils {

int HexToDec(std::string_view hex) {
    int value = 0;
    const char* end = hex.data() + hex.size();
    const auto [stop, failure] = std::from_chars(hex.data(), end, value, 16);
    // The stop test rejects trailing text: \"1G\" would otherwise pass as 1. Empty text and values
    // too large for an int set the failure code.
    if (failure != std::errc() || stop != end) throw std::invalid_argument(fmt::format("'{}' is not hexadecimal", hex));
    return value;
}

std::string DecToHex(int value) { return fmt::format("{:02X}", value); }
// Expects 0 to 1, which keeps the result at two digits: 0.2 becomes 51, then \"33\".
std::string FloatNormalizedToHex(float value) { return DecToHex(RoundToInt(value * 255)); }
float HexToFloatNormalized(std::string_view hex) { return static_cast<float>(HexToDec(hex)) / 255; }

Color GetColorFromString(std::string_view hexString) {
    const auto channel = [&](std::size_t index) { return HexToFloatNormalized(hexString.substr(index * 2, 2)); };
    // \"FF8000\" gives 1, 128 / 255 and 0, with alpha 1. A leading # is not skipped and makes the
    // first channel throw.
    return {channel(0), channel(1), channel(2), hexString.size() >= 8 ? channel(3) : 1};
}

std::string GetStringFromColor(Color color, bool useAlpha) {
    const std::string rgb =
        FloatNormalizedToHex(color.r) + FloatNormalizedToHex(color.g) + FloatNormalizedToHex(color.b);
    return useAlpha ? rgb + FloatNormalizedToHex(color.a) : rgb;
}

}  // namespace tt::ColorUtils
