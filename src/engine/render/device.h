#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/pixels.h"

#include <memory>
#include <span>

namespace tt {

/// A picture in video memory. It keeps its device alive.
class DeviceImage {
public:
    virtual ~DeviceImage() = default;

    /// Copies `patch` in with its top left corner at (x, y). It must fit.
    virtual void Upload(const Pixels& patch, int x, int y) = 0;
};

/// All that drawing asks of the platform. Pixels count from the top left, and all blending is premultiplied.
class Device {
public:
    virtual ~Device() = default;

    /// Both throw std::runtime_error when the device cannot hold the picture.
    virtual std::unique_ptr<DeviceImage> MakeImage(const Pixels& pixels) = 0;
    virtual std::unique_ptr<DeviceImage> MakeTarget(int width, int height) = 0;

    /// Fills `target` with one colour and sends what follows there. Null is the window.
    virtual void Begin(DeviceImage* target, Texel background) = 0;
    /// A null image is white.
    virtual void Draw(DeviceImage* image, std::span<const Vertex> vertices, std::span<const int> indices,
                      TexelRect clip) = 0;
    /// Reads back the target, which has that size.
    virtual Pixels Read(int width, int height) = 0;
    /// Has the driver give back the memory of freed images now. A driver that draws in main memory may otherwise hold
    /// them until it has drawn some more frames, when the next scene's images are already there too.
    virtual void Settle() = 0;
};

/// A device without a window. Throws std::runtime_error when the machine has none.
std::shared_ptr<Device> OpenOffscreenDevice();

}  // namespace tt
