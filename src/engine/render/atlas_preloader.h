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

    /// Also keeps ready what the sprites, particles and trails of a template or object draw from, at the size that
    /// the main camera would draw them at now and the smaller ones, so that they can come into view, grow or shrink
    /// without a pause to unpack them.
    void AddDrawnBy(const Object& prefab, Inactive inactive = Inactive::Include);

    Bounds WorldBounds() const override { return {}; }
    bool IsOverlay() const override { return true; }
    void Draw(DrawList& list) override;

private:
    struct Drawn {
        Sprite sprite;
        float stretch;  ///< Of its renderer, in the units of the world.
    };

    void Add(const Sprite& sprite, float stretch);

    std::vector<Drawn> _drawn;
    std::vector<Texture*> _ready;
    float _readyPixelsPerUnit = 0;  ///< What `_ready` was chosen for; 0 when it is due again.

    TT_DESCRIBE(AtlasPreloader, Renderer, atlases)
};

}  // namespace tt
