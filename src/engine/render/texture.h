#pragma once

#include "engine/render/pixels.h"

#include <cstdint>
#include <memory>
#include <vector>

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

/// A texture that code paints, such as a page of glyphs. Once the device has its copy, it keeps only the patches that
/// the device has yet to take.
class DynamicTexture final : public Texture {
public:
    explicit DynamicTexture(Pixels pixels) : _width(pixels.width), _height(pixels.height), _pixels(std::move(pixels)) {}

    /// Copies `patch` in with its top left corner at (x, y). It must fit.
    void Paste(const Pixels& patch, int x, int y);

    DeviceImage* Prepare(Device& device) override;

private:
    struct Patch {
        Pixels pixels;
        int x = 0;
        int y = 0;
    };

    int _width;
    int _height;
    Pixels _pixels;  ///< Until the device has its copy.
    std::vector<Patch> _patches;
};

}  // namespace tt
