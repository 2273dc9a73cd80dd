#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/math/math.h"
#include "engine/render/texture.h"
#include "engine/scene/world.h"
#include "engine/ui/text/font.h"
#include "engine/ui/text/typeface.h"

namespace tt {

struct Glyph {
    Texture* texture = nullptr;  ///< Null for one that has no ink.
    Bounds area;                 ///< Texels from the pen, y up.
    Bounds uv;
};

/// The glyphs drawn so far, of all faces and sizes together, so that a run of texts is one draw call.
class GlyphAtlas : public System {
public:
    /// Stays valid until the next frame.
    const Glyph& Find(Typeface typeface, char32_t code, int pixels, int outline);

    /// Starts afresh once sizes that are no longer shown, as after resizing the window or in another scene, have piled
    /// up.
    void BeginFrame() override;
    void ScenesChanged() override { _haveScenesChanged = true; }

private:
    /// A row of the newest page, filled from the left.
    struct Shelf {
        int top = 0;
        int height = 0;
        int used = 0;
    };

    Glyph Store(const GlyphImage& image);
    glm::ivec2 Allocate(glm::ivec2 size);

    std::unordered_map<std::uint64_t, Glyph> _glyphs;
    std::vector<std::unique_ptr<DynamicTexture>> _pages;
    std::vector<Shelf> _shelves;
    bool _haveScenesChanged = false;
};

}  // namespace tt
