#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/color.h"

namespace tt {

/// One character with what the tags around it ask for.
struct StyledChar {
    char32_t code = 0;
    std::optional<Color> color;
    std::optional<float> size;
};

/// Reads UTF-8 with nested `<color=#F9D20C>` (6 or 8 digits, or a name such as `red`) and `<size=40>` tags.
/// Other angle brackets are ordinary characters. If a tag has a bad value or is closed out of turn or not at all, the
/// whole text is taken literally, so that the mistake shows.
std::vector<StyledChar> ParseRichText(std::string_view text);

/// The text as a player reads it, without its tags.
std::string PlainText(std::string_view text);

std::string ToUtf8(char32_t code);

}  // namespace tt
