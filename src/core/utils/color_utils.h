#pragma once

#include "engine/math/color.h"

#include <string>
#include <string_view>

/// Colours as RRGGBB or RRGGBBAA. Either case is read and upper case is written; other text abandons the callback.
namespace tt::ColorUtils {

int HexToDec(std::string_view hex);
/// At least two digits.
std::string DecToHex(int value);
std::string FloatNormalizedToHex(float value);
float HexToFloatNormalized(std::string_view hex);
Color GetColorFromString(std::string_view hexString);
std::string GetStringFromColor(Color color, bool useAlpha = false);

}  // namespace tt::ColorUtils
