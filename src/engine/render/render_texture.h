#pragma once

#include "engine/content/asset.h"
#include "engine/render/texture.h"

namespace tt {

/// A picture that cameras draw into and that the interface can show. It starts every frame clear.
class RenderTexture final : public Asset, public Texture {
public:
    int Width() const { return _width; }
    int Height() const { return _height; }
    void Resize(int width, int height);
    /// Frees its video memory until it is next drawn.
    void Release();

    DeviceImage* Prepare(Device& device) override;

private:
    int _width = 256;
    int _height = 256;

    TT_DESCRIBE(RenderTexture, Asset, _width, _height)
};

}  // namespace tt
