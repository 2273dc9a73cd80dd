/*
 * Keeps a painted texture in main memory until its first drawing, then hands it to the device and
 * from there on queues patches for the next Prepare.
 */
#include "engine/render/texture.h"

#include "engine/render/device.h"

#include <algorithm>
#include <stdexcept>

namespace tt {

// Defined here because destroying the image needs the complete DeviceImage, which the header only
// declares.
Texture::Texture() = default;
Texture::~Texture() = default;

void DynamicTexture::Paste(const Pixels& patch, int x, int y) {
    if (patch.texels.empty()) return;
    if (x < 0 || y < 0 || x + patch.width > _width || y + patch.height > _height) {
        throw std::out_of_range("the patch does not fit the texture");
    }
    if (_image) {
        _patches.push_back({patch, x, y});
        return;
    }
    for (int row = 0; row < patch.height; ++row) std::copy_n(&patch.At(0, row), patch.width, &_pixels.At(x, y + row));
}

DeviceImage* DynamicTexture::Prepare(Device& device) {
    if (!_image) {
        if (_pixels.texels.empty()) return nullptr;
        _image = device.MakeImage(_pixels);
        _pixels = {};
    }
    // Uploaded in the order they were pasted, so that where two overlap the later one stays on
    // top.
    for (const Patch& patch : _patches) _image->Upload(patch.pixels, patch.x, patch.y);
    _patches.clear();
    return _image.get();
}

}  // namespace tt
