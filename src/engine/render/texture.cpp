#include "engine/render/texture.h"

#include "engine/render/device.h"

#include <algorithm>
#include <stdexcept>

namespace tt {

Texture::Texture() = default;
Texture::~Texture() = default;

void DynamicTexture::Paste(const Pixels& patch, int x, int y) {
    if (patch.texels.empty()) return;
    if (x < 0 || y < 0 || x + patch.width > _pixels.width || y + patch.height > _pixels.height) {
        throw std::out_of_range("the patch does not fit the texture");
    }
    for (int row = 0; row < patch.height; ++row) std::copy_n(&patch.At(0, row), patch.width, &_pixels.At(x, y + row));
    _firstChangedRow = _endOfChangedRows > 0 ? std::min(_firstChangedRow, y) : y;
    _endOfChangedRows = std::max(_endOfChangedRows, y + patch.height);
}

DeviceImage* DynamicTexture::Prepare(Device& device) {
    if (_pixels.texels.empty()) return nullptr;
    if (!_image) {
        _image = device.MakeImage(_pixels);
    } else if (_endOfChangedRows > 0) {
        _image->Upload(_pixels, _firstChangedRow, _endOfChangedRows);
    }
    _endOfChangedRows = 0;
    return _image.get();
}

}  // namespace tt
