/*
 * Packs glyph pictures into shared texture pages, drawing each the first time it is asked for.
 * Find looks in the cache, Store pads and pastes a new picture, and Allocate finds room on the
 * last page's shelves.
 */
#include "engine/ui/text/glyph_atlas.h"

namespace tt {

namespace {

constexpr int kPageSize = 1024;
constexpr size_t kMostPages = 12;
/// Shelves come in heights that are multiples of this, so that glyphs of about one size share them.
constexpr int kShelfStep = 16;
/// Clear texels drawn around each glyph, for the filter to fade into.
constexpr int kMargin = 1;

}  // namespace

const Glyph& GlyphAtlas::Find(Typeface typeface, char32_t code, int pixels, int outline) {
    // The fields stay apart only while pixels and outline are below 4096 and the typeface below
    // 256.
    const auto key = std::uint64_t(typeface) << 56 | std::uint64_t(pixels) << 44 | std::uint64_t(outline) << 32 | code;
    const auto [entry, isNew] = _glyphs.try_emplace(key);
    if (isNew) entry->second = Store(FontOf(typeface).Rasterize(code, pixels, outline));
    return entry->second;
}

void GlyphAtlas::BeginFrame() {
    if (_pages.size() <= (std::exchange(_haveScenesChanged, false) ? 1 : kMostPages)) return;
    // The glyphs point into the pages, so both go together, and results of earlier Find calls end
    // here.
    _glyphs.clear();
    _pages.clear();
}

Glyph GlyphAtlas::Store(const GlyphImage& image) {
    if (image.coverage.empty()) return {};

    const glm::ivec2 size = image.size + 2 * kMargin;
    Pixels patch(size.x, size.y);
    auto coverage = image.coverage.begin();
    for (int y = 0; y < image.size.y; ++y) {
        for (int x = 0; x < image.size.x; ++x, ++coverage) {
            patch.At(x + kMargin, y + kMargin) = {*coverage, *coverage, *coverage, *coverage};
        }
    }
    // Must come before _pages.back(), since it may add a page.
    const glm::ivec2 at = Allocate(size);
    _pages.back()->Paste(patch, at.x, at.y);

    // An image 20 high with bearing 15 becomes 22 high and starts at 15 + 1 - 22 = -6. Rows run
    // downwards, so the bottom has the larger v.
    const Vec2 bottomLeft(image.bearing.x - kMargin, image.bearing.y + kMargin - size.y);
    return {_pages.back().get(),
            {bottomLeft, bottomLeft + Vec2(size)},
            {Vec2(at.x, at.y + size.y) / float{kPageSize}, Vec2(at.x + size.x, at.y) / float{kPageSize}}};
}

glm::ivec2 GlyphAtlas::Allocate(glm::ivec2 size) {
    // Rounds up to a whole step: 35 becomes 48.
    const int height = (size.y + kShelfStep - 1) / kShelfStep * kShelfStep;
    auto shelf = std::ranges::find_if(
        _shelves, [&](const Shelf& other) { return other.height == height && other.used + size.x <= kPageSize; });

    if (_pages.empty() || shelf == _shelves.end()) {
        // After BeginFrame has dropped the pages, old shelves remain. Starting at the page's full
        // height forces a new page, which clears them.
        int top = _pages.empty() ? kPageSize : _shelves.back().top + _shelves.back().height;
        if (top + height > kPageSize) {
            _pages.push_back(std::make_unique<DynamicTexture>(Pixels(kPageSize, kPageSize)));
            _shelves.clear();
            top = 0;
        }
        shelf = _shelves.insert(_shelves.end(), {top, height, 0});
    }
    shelf->used += size.x;
    return {shelf->used - size.x, shelf->top};
}

}  // namespace tt
