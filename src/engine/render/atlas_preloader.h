#pragma once

#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

#include <vector>

namespace tt {

/// Keeps whole atlases ready while it is enabled, so that the first hit of a fight does not wait for its sheet.
class AtlasPreloader final : public Renderer {
public:
    std::vector<Atlas> atlases;

    Bounds WorldBounds() const override { return {}; }
    bool IsOverlay() const override { return true; }
    void Draw(DrawList& list) override;

    TT_DESCRIBE(AtlasPreloader, Renderer, atlases)
};

}  // namespace tt
