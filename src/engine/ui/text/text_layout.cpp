/*
 * Breaks styled characters into lines and places their glyphs in a box, shrinking the text if the
 * format lets it. A typesetter measures one line at a time, puts it below the earlier ones and at
 * the end shifts the whole block to its alignment. The text is set at full size first; if that
 * does not fit, a search by halving tries smaller scales, each with a new typesetter.
 */
#include "engine/ui/text/text_layout.h"

#include <algorithm>

namespace tt {

namespace {

/// Lets a text fit a box that was sized from its own measure, whatever the rounding.
constexpr float kSlack = 0.01f;
// Seven halvings leave 1/128 of the range: between 0.5 and 1, less than 0.004 of the full size.
constexpr int kFitSearchSteps = 7;
constexpr float kTabWidth = 1.6f;  ///< In text sizes.

/// Sets one text at one fraction of its full size.
class Typesetter {
public:
    Typesetter(std::span<const StyledChar> text, const Font& font, const TextFormat& format, float scale)
        : _text(text), _font(font), _format(format), _scale(scale) {}

    TextLayout Set() && {
        for (size_t next = 0; next < _text.size();) {
            const Line line = TakeLine(next);
            Place(line);
            next = line.next;
        }
        _layout.corner = (_format.box - _layout.extent) * _format.align;
        // Place counted y down from the top of the block, which is now known to lie at the corner
        // plus the height. The x is already final.
        for (PlacedGlyph& glyph : _layout.glyphs) glyph.pen.y += _layout.corner.y + _layout.extent.y;
        return std::move(_layout);
    }

private:
    struct Line {
        size_t begin = 0, end = 0;
        size_t next = 0;  ///< Where the following line begins.
        float width = 0;  ///< Without trailing spaces.
    };

    float SizeAt(size_t i) const { return _text[i].size.value_or(_format.size) * _scale; }

    /// `pen` counts from the start of the line.
    float AdvanceAt(size_t i, float pen) const {
        if (_text[i].code != U'\t') return _font.Advance(_text[i].code) * SizeAt(i);
        const float tab = kTabWidth * SizeAt(i);
        // Moves on to the next multiple of the tab width: with stops every 16 units, a pen at 20
        // advances by 12. The slack keeps a pen that rounding left just short of a stop from
        // advancing by almost nothing.
        return (std::floor((pen + kSlack) / tab) + 1) * tab - pen;
    }

    float GapBefore(size_t i, size_t lineBegin) const {
        if (i == lineBegin) return 0;
        return (_font.Kerning(_text[i - 1].code, _text[i].code) + _format.tracking) * SizeAt(i);
    }

    // `pen` runs on over spaces while `width` stays at the last visible character, so trailing
    // spaces neither widen a line nor break it.
    Line TakeLine(size_t begin) {
        std::optional<Line> atLastSpace;
        float pen = 0, width = 0;
        for (size_t i = begin; i < _text.size(); ++i) {
            const char32_t code = _text[i].code;
            if (code == U'\n') return {begin, i, i + 1, width};
            pen += GapBefore(i, begin);
            pen += AdvanceAt(i, pen);
            if (code == U' ') {
                // Leading spaces are no place to break, as that would give an empty line.
                if (width > 0) atLastSpace = {begin, i, i + 1, width};
            } else if (_format.wrap && i > begin && pen > _format.box.x + kSlack) {
                if (atLastSpace) return *atLastSpace;
                _layout.splitsAWord = true;
                return {begin, i, i, width};
            } else {
                width = pen;
            }
        }
        return {begin, _text.size(), _text.size(), width};
    }

    /// Adds the line under those before it, with y counted from the top of the first.
    void Place(const Line& line) {
        // An empty line has the height of its line break character.
        float size = SizeAt(line.begin);
        for (size_t i = line.begin; i < line.end; ++i) size = std::max(size, SizeAt(i));
        const float height = size * _format.lineSpacing;

        // Centres the capitals between the line's top and bottom: at size 40, spacing 1.15 and a
        // cap height of 0.7, the line is 46 high and the baseline 37 below its top, with 9 free on
        // either side.
        Vec2 pen((_format.box.x - line.width) * _format.align.x,
                 -_layout.extent.y - (height + size * _font.CapHeight()) / 2);
        const float left = pen.x;
        for (size_t i = line.begin; i < line.end; ++i) {
            const char32_t code = _text[i].code;
            pen.x += GapBefore(i, line.begin);
            if (code != U' ' && code != U'\t') _layout.glyphs.push_back({code, pen, SizeAt(i), _text[i].color});
            pen.x += AdvanceAt(i, pen.x - left);
        }
        _layout.extent = {std::max(_layout.extent.x, line.width), _layout.extent.y + height};
        ++_layout.lineCount;
    }

    std::span<const StyledChar> _text;
    const Font& _font;
    const TextFormat& _format;
    float _scale;
    TextLayout _layout;
};

bool Fits(const TextLayout& layout, Vec2 box) {
    // A split word counts as not fitting, so the text shrinks before it breaks inside a word.
    return !layout.splitsAWord && layout.extent.x <= box.x + kSlack && layout.extent.y <= box.y + kSlack;
}

}  // namespace

TextLayout LayOutText(std::span<const StyledChar> text, const Font& font, const TextFormat& format) {
    const auto setAt = [&](float scale) { return Typesetter(text, font, format, scale).Set(); };
    TextLayout full = setAt(1);
    if (format.minSize >= format.size || Fits(full, format.box)) return full;

    // `tooLarge` has failed the test, but `fitting` starts untested: if even the smallest size
    // does not fit, the search ends there and the text overflows.
    float fitting = format.minSize / format.size, tooLarge = 1;
    for (int step = 0; step < kFitSearchSteps; ++step) {
        const float middle = (fitting + tooLarge) / 2;
        (Fits(setAt(middle), format.box) ? fitting : tooLarge) = middle;
    }
    return setAt(fitting);
}

}  // namespace tt
