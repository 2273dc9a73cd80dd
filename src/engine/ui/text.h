#pragma once

#include <string>

#include "engine/ui/graphic.h"
#include "engine/ui/rect.h"
#include "engine/ui/text/text_layout.h"
#include "engine/ui/text/typeface.h"

namespace tt {

/// Which side of its Rect a text resizes to suit itself. One that sets its own width never wraps.
BOOST_DEFINE_ENUM_CLASS(TextHug, None, Width, Height, Both)

/// Words in a rectangle, with `<color=#F9D20C>` and `<size=40>` tags. Lengths are canvas units.
/// What does not fit runs over the edge. Unlike other graphics it lets touches through unless told otherwise.
class Text final : public Graphic {
public:
    std::string text;
    Typeface font = Typeface::Title;
    float size = 40;
    float minSize = 0;  ///< When set, the text shrinks as far as this to fit.
    Anchor align;       ///< Center, Left, TopLeft and so on.
    bool wrap = true;
    TextHug hug = TextHug::None;
    float lineSpacing = 1.15f;  ///< In text sizes.
    float tracking = 0;         ///< Extra room between characters, in text sizes.
    float slant = 0;            ///< How far the letters lean to the right for each unit of their height.

    float outline = 0;
    float shadow = 0;  ///< How far the outline is repeated below the letters.
    Color outlineColor{0.106f, 0.078f, 0.125f, 1};

    Text() { touchable = false; }

    void SetText(std::string_view value) { text = value; }
    /// As a player reads it: without the tags.
    std::string Plain() const { return PlainText(text); }

    /// The rectangle that the lines take up.
    Bounds DrawnArea() const override;
    void Measure() override;

private:
    void Paint(Painter& painter) const override;
    const TextLayout& Lines() const;
    bool HugsWidth() const { return hug == TextHug::Width || hug == TextHug::Both; }

    /// The latest layout, with all that it depends on.
    struct Cache {
        std::string text;
        Typeface font = Typeface::Title;
        TextFormat format;
        TextLayout layout;
    };
    mutable Cache _cache;

    TT_DESCRIBE(Text, Graphic, text, font, size, minSize, align, wrap, hug, lineSpacing, tracking, slant, outline,
                shadow, outlineColor, SetText)
};

}  // namespace tt
