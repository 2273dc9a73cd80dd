#pragma once

#include "engine/render/pixels.h"

#include <cstdint>
#include <memory>

namespace tt {

class Device;
class DeviceImage;

/// Something that triangles can be painted with. It takes video memory only from its first drawing on, so a run that
/// is never drawn needs no device. Texture coordinates run from (0, 0) at the top left to (1, 1).
class Texture {
public:
    Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    virtual ~Texture();

    /// Brings the device's copy up to date. Null when there is nothing to show.
    virtual DeviceImage* Prepare(Device& device) = 0;

protected:
    std::unique_ptr<DeviceImage> _image;
};

/// A texture that code paints, such as a page of glyphs.
class DynamicTexture final : public Texture {
public:
    explicit DynamicTexture(Pixels pixels) : _pixels(std::move(pixels)) {}

    const Pixels& View() const { return _pixels; }
    /// Copies `patch` in with its top left corner at (x, y). It must fit.
    void Paste(const Pixels& patch, int x, int y);

    DeviceImage* Prepare(Device& device) override;

private:
    Pixels _pixels;
    int _firstChangedRow = 0;
    int _endOfChangedRows = 0;
};

}  // namespace tt
