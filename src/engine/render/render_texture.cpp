/*
 * Holds a render target whose image is made when Prepare first needs it and dropped on Release or
 * a change of size. Prepare gives null while a side is 0.
 */
#include "engine/render/render_texture.h"

#include "engine/content/register.h"
#include "engine/render/device.h"

namespace tt {

TT_REGISTER(RenderTexture)

void RenderTexture::Resize(int width, int height) {
    if (width != _width || height != _height) Release();
    _width = width;
    _height = height;
}

void RenderTexture::Release() { _image.reset(); }

DeviceImage* RenderTexture::Prepare(Device& device) {
    if (!_image && _width > 0 && _height > 0) _image = device.MakeTarget(_width, _height);
    return _image.get();
}

}  // namespace tt
