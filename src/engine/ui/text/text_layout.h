#pragma once

#include <span>

#include "engine/math/math.h"
#include "engine/ui/text/font.h"
#include "engine/ui/text/rich_text.h"

namespace tt {

/// How a text is set in its box. Lengths are canvas units.
struct TextFormat {
    Vec2 box{};
    float size = 40;
    float minSize = 40;         ///< Below `size`, the text shrinks as far as this to fit the box.
    Vec2 align{0.5f};           ///< (0, 0) is the bottom left of the box and (1, 1) the top right.
    float lineSpacing = 1.15f;  ///< In text sizes.
    float tracking = 0;         ///< Extra room between characters, in text sizes.
    bool wrap = true;

    bool operator==(const TextFormat&) const = default;
};

struct PlacedGlyph {
    char32_t code = 0;
    Vec2 pen{};  ///< On the baseline, from the bottom left of the box.
    float size = 0;
    std::optional<Color> color;
};

struct TextLayout {
    std::vector<PlacedGlyph> glyphs;  ///< Without spaces and line breaks.
    Vec2 corner{};                    ///< The bottom left of the lines, from that of the box.
    Vec2 extent{};
    int lineCount = 0;
    bool splitsAWord = false;
};

/// Breaks at spaces, and inside a word only when it is wider than the box. Capitals are centred in their line.
TextLayout LayOutText(std::span<const StyledChar> text, const Font& font, const TextFormat& format);

}  // namespace tt
