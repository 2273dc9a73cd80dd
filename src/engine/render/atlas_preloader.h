#pragma once

#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "engine/scene/object.h"

#include <vector>

namespace tt {

class Texture;

/// Keeps whole atlases ready while it is enabled, so that the first hit of a fight does not wait for its sheet.
class AtlasPreloader final : public Renderer {
public:
    std::vector<Atlas> atlases;

    /// Also keeps ready what the sprites, particles and trails of a template or object draw from, and the sprites that
    /// its clips swap in, at the size that the main camera would draw them at now and the smaller ones, so that they
    /// can come into view, grow or shrink without a pause to unpack them; likewise at the sizes that its clips scale
    /// its parts up to. With a `growth` above 1, also the sizes that they take when they swell up to that many times
    /// their size in `prefab`, as a part does in a clip.
    void AddDrawnBy(const Object& prefab, Inactive inactive = Inactive::Include, float growth = 1);

    Bounds WorldBounds() const override { return {}; }
    bool IsOverlay() const override { return true; }
    void Draw(DrawList& list) override;

private:
    struct Drawn {
        Sprite sprite;
        float stretch;  ///< Of its renderer, in the units of the world, times the growth.
    };

    void Add(const Sprite& sprite, float stretch);

    std::vector<Drawn> _drawn;
    std::vector<Texture*> _ready;
    float _readyPixelsPerUnit = 0;  ///< What `_ready` was chosen for; 0 when it is due again.

    TT_DESCRIBE(AtlasPreloader, Renderer, atlases)
};

}  // namespace tt
