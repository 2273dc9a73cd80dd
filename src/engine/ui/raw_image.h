#pragma once

#include "engine/ui/graphic.h"

namespace tt {

class RenderTexture;

/// Shows what a camera draws into a render texture.
class RawImage final : public Graphic {
public:
    Ref<RenderTexture> texture;

private:
    void Paint(Painter& painter) const override;

    TT_DESCRIBE(RawImage, Graphic, texture)
};

}  // namespace tt
