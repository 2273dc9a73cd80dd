#include "engine/ui/text.h"

#include "engine/content/register.h"
#include "engine/scene/world.h"
#include "engine/ui/mesh/painter.h"
#include "engine/ui/text/glyph_atlas.h"

namespace tt {

TT_REGISTER(Text)

namespace {

/// Up to this many pixels, a text at rest gets glyphs of its exact size, set on the pixel grid.
constexpr float kLargestExactSize = 96;
constexpr float kSmallestGlyph = 8;
constexpr float kLargestGlyph = 512;
/// All others share a few sizes, so that a text that is being scaled does not fill the atlas.
constexpr float kSizesPerDoubling = 3;

int SharedSize(float pixels) {
    const float steps = std::ceil(std::log2(Clamp(pixels, kSmallestGlyph, kLargestGlyph)) * kSizesPerDoubling);
    return RoundToInt(std::exp2(steps / kSizesPerDoubling));
}

/// One coat of all the glyphs: their shadow, their outline or their face.
struct Coat {
    Vec2 offset;
    float outline = 0;
    Color color;
    bool takesTagColors = false;
};

void PaintCoat(Painter& painter, const Text& text, const TextLayout& layout, Vec2 origin, const Coat& coat) {
    auto& atlas = World::Local<GlyphAtlas>();
    const float density = painter.PixelsPerUnit();
    const Vec2 gridOrigin = painter.Snapped(origin);

    for (const PlacedGlyph& placed : layout.glyphs) {
        const float wanted = placed.size * density;
        const bool exact = painter.IsOnPixelGrid() && wanted >= kSmallestGlyph && wanted <= kLargestExactSize;
        const int pixels = exact ? RoundToInt(wanted) : SharedSize(wanted);
        const float texel = exact ? 1 / density : placed.size / static_cast<float>(pixels);
        const int outline = coat.outline > 0 ? Clamp(RoundToInt(coat.outline / texel), 1, pixels / 2) : 0;
        const Glyph& glyph = atlas.Find(text.font, placed.code, pixels, outline);
        if (!glyph.texture) continue;

        const Vec2 pen = exact ? gridOrigin + (glm::round(placed.pen / texel) + glm::round(coat.offset / texel)) * texel
                               : origin + placed.pen + coat.offset;
        Color color = coat.color;
        if (coat.takesTagColors && placed.color) color = placed.color->WithAlpha(placed.color->a * color.a);
        painter.Quad({.texture = glyph.texture, .color = color, .slant = text.slant, .baseline = pen.y},
                     {pen + glyph.area.min * texel, pen + glyph.area.max * texel}, glyph.uv);
    }
}

}  // namespace

const TextLayout& Text::Lines() const {
    const TextFormat format{.box = Area().Size(),
                            .size = size,
                            .minSize = minSize > 0 && hug == TextHug::None ? minSize : size,
                            .align = align.pivot,
                            .lineSpacing = lineSpacing,
                            .tracking = tracking,
                            .wrap = wrap && !HugsWidth()};
    if (_cache.text != text || _cache.font != font || _cache.format != format) {
        _cache = {text, font, format, LayOutText(ParseRichText(text), FontOf(font), format)};
    }
    return _cache.layout;
}

Bounds Text::DrawnArea() const {
    const TextLayout& lines = Lines();
    const Vec2 corner = Area().min + lines.corner;
    return {corner, corner + lines.extent};
}

void Text::Measure() {
    if (hug == TextHug::None) return;
    const Ref<Rect> rect = Get<Rect>();
    if (!rect) return;
    const Vec2 extent = Lines().extent;
    rect->SetSize({HugsWidth() ? extent.x : rect->Size().x, hug == TextHug::Width ? rect->Size().y : extent.y});
}

void Text::Paint(Painter& painter) const {
    const TextLayout& lines = Lines();
    const Vec2 origin = Area().min;
    // The dark coats lie under the face, where they would muddy a fading text, so they fade faster.
    const float opacity = color.a * painter.Opacity();
    const Color dark = outlineColor.WithAlpha(outlineColor.a * color.a * opacity);

    if (shadow != 0) PaintCoat(painter, *this, lines, origin, {{0, -shadow}, outline, dark});
    if (outline > 0) PaintCoat(painter, *this, lines, origin, {{}, outline, dark});
    PaintCoat(painter, *this, lines, origin, {.color = color, .takesTagColors = true});
}

}  // namespace tt
