/*
 * Measures and draws characters through SDL_ttf, with two faces opened from one file. The
 * measuring face keeps a fixed size and no outline, and its results are cached as fractions of the
 * text size. The drawing face is resized and outlined anew for each picture, which therefore never
 * disturbs the measures. A picture is trimmed to its ink, and an outlined one is merged with its
 * plain body.
 */
#include "engine/ui/text/font.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <stdexcept>

#include "engine/ui/text/rich_text.h"

namespace tt {

namespace {

/// Large enough for whole-pixel measures to be exact to the eye.
constexpr int kMeasuringSize = 1000;

struct Extents {
    int left = 0, right = 0, bottom = 0, top = 0, advance = 0;
};

std::uint8_t& At(GlyphImage& image, int x, int y) { return image.coverage[y * image.size.x + x]; }

/// Cuts the inked part out of a 32-bit surface on which the pen stood at `pen`.
GlyphImage Trim(const SDL_Surface& surface, glm::ivec2 pen) {
    const auto alpha = [&](int x, int y) {
        // The pitch is in bytes and may exceed the width, so rows are stepped by it; alpha is the
        // top byte of each pixel.
        const auto* row = static_cast<const std::uint32_t*>(surface.pixels) + y * (surface.pitch / 4);
        return static_cast<std::uint8_t>(row[x] >> 24);
    };
    // Starts inside out, so a surface without ink, such as a space, leaves last.y at -1 and gives
    // an empty image.
    glm::ivec2 first(surface.w, surface.h), last(-1);
    for (int y = 0; y < surface.h; ++y) {
        for (int x = 0; x < surface.w; ++x) {
            if (alpha(x, y) == 0) continue;
            first = {std::min(first.x, x), std::min(first.y, y)};
            last = {std::max(last.x, x), y};
        }
    }
    if (last.y < 0) return {};

    // Both ends are inclusive, hence the 1. With the pen at (5, 40) and the first ink at (7, 10),
    // the bearing is (2, 30).
    GlyphImage image{last - first + 1, {first.x - pen.x, pen.y - first.y}, {}};
    image.coverage.resize(image.size.x * image.size.y);
    for (int y = 0; y < image.size.y; ++y) {
        for (int x = 0; x < image.size.x; ++x) At(image, x, y) = alpha(first.x + x, first.y + y);
    }
    return image;
}

/// A stroke is only a band along the contour: fills it with the body that it is centred on.
GlyphImage Solid(GlyphImage stroke, GlyphImage body, int outline) {
    // The body is written at an inset of `outline`, so a smaller stroke would be overrun. A body
    // of 10 by 20 with outline 2 needs at least 12 by 22; otherwise it is returned without its
    // outline.
    if (stroke.size.x < body.size.x + outline || stroke.size.y < body.size.y + outline) return body;
    for (int y = 0; y < body.size.y; ++y) {
        for (int x = 0; x < body.size.x; ++x) {
            std::uint8_t& texel = At(stroke, x + outline, y + outline);
            // The larger value, not the sum, as soft edges overlap and a sum could pass 255.
            texel = std::max(texel, At(body, x, y));
        }
    }
    // The stroke's top left corner lies `outline` pixels left of and above the body's.
    stroke.bearing = body.bearing + glm::ivec2(-outline, outline);
    return stroke;
}

}  // namespace

struct Font::Face {
    Face(const std::string& file, int hinting) {
        TTF_Init();
        font = TTF_OpenFont(file.c_str(), kMeasuringSize);
        if (!font) {
            // The destructor does not run when a constructor throws, so this TTF_Init is balanced
            // here. SDL_ttf counts the calls and shuts down at the last TTF_Quit.
            TTF_Quit();
            throw std::runtime_error("cannot read the font " + file);
        }
        TTF_SetFontHinting(font, hinting);
    }
    Face(const Face&) = delete;
    Face& operator=(const Face&) = delete;
    ~Face() {
        TTF_CloseFont(font);
        TTF_Quit();
    }

    char32_t Provided(char32_t code) const { return TTF_GlyphIsProvided32(font, code) ? code : U'?'; }

    Extents Measure(char32_t code) const {
        Extents b;
        TTF_GlyphMetrics32(font, Provided(code), &b.left, &b.right, &b.bottom, &b.top, &b.advance);
        return b;
    }

    /// The bars keep overhanging ink out of the measure.
    int WidthBetweenBars(const std::string& text) const {
        int width = 0;
        TTF_SizeUTF8(font, ("|" + text + "|").c_str(), &width, nullptr);
        return width;
    }

    GlyphImage Render(char32_t code, int outline) const {
        // The face keeps its outline between calls, so it is set even when it is 0.
        TTF_SetFontOutline(font, outline);
        const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface(
            TTF_RenderGlyph32_Blended(font, Provided(code), {255, 255, 255, 255}), SDL_FreeSurface);
        if (!surface) return {};
        const Extents bounds = Measure(code);
        // Ink left of the pen or above the ascent shifts the pen within the surface: a left bound
        // of -3 puts it at x 3.
        return Trim(*surface, {std::max(0, -bounds.left), std::max(TTF_FontAscent(font), bounds.top)});
    }

    TTF_Font* font = nullptr;
};

Font::Font(const std::string& file)
    : _measuring(std::make_unique<Face>(file, TTF_HINTING_NONE)),
      _drawing(std::make_unique<Face>(file, TTF_HINTING_LIGHT)),
      _capHeight(static_cast<float>(_measuring->Measure(U'H').top) / kMeasuringSize) {}

// Defined here because destroying the unique_ptrs needs the complete Face.
Font::~Font() = default;

float Font::Advance(char32_t code) const {
    auto [entry, isNew] = _advances.try_emplace(code);
    if (isNew) entry->second = static_cast<float>(_measuring->Measure(code).advance) / kMeasuringSize;
    return entry->second;
}

float Font::Kerning(char32_t left, char32_t right) const {
    // The left character is widened to 64 bits before the shift, so the pair keeps its order and
    // AV and VA have separate entries.
    auto [entry, isNew] = _kernings.try_emplace(std::uint64_t{left} << 32 | right);
    if (isNew) {
        // SDL_ttf applies OpenType kerning only to whole strings, so compare the pair with its two halves.
        const Face& face = *_measuring;
        const std::string a = ToUtf8(face.Provided(left)), b = ToUtf8(face.Provided(right));
        // One pair of bars is taken off because the two halves bring two. With widths of 1100,
        // 1150 and 500 for the bars alone, apart is 1750; a joint width of 1670 then gives -0.08.
        const int apart = face.WidthBetweenBars(a) + face.WidthBetweenBars(b) - face.WidthBetweenBars("");
        entry->second = static_cast<float>(face.WidthBetweenBars(a + b) - apart) / kMeasuringSize;
    }
    return entry->second;
}

GlyphImage Font::Rasterize(char32_t code, int pixels, int outline) const {
    TTF_SetFontSize(_drawing->font, pixels);
    GlyphImage body = _drawing->Render(code, 0);
    if (outline == 0 || body.coverage.empty()) return body;
    return Solid(_drawing->Render(code, outline), std::move(body), outline);
}

}  // namespace tt
