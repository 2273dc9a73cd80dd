#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace tt {

/// Eight bits a channel, with the colour already multiplied by the alpha. An alpha of 0 under a colour adds light.
struct Texel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    bool operator==(const Texel&) const = default;
};

/// A block of texels, counted from the top left.
struct TexelRect {
    int x = 0, y = 0, width = 0, height = 0;

    bool operator==(const TexelRect&) const = default;
};

/// A picture in main memory, top row first.
struct Pixels {
    int width = 0;
    int height = 0;
    std::vector<Texel> texels;

    Pixels() = default;
    Pixels(int w, int h, Texel fill = {}) : width(w), height(h), texels(static_cast<std::size_t>(w) * h, fill) {}

    Texel& At(int x, int y) { return texels[static_cast<std::size_t>(y) * width + x]; }
    const Texel& At(int x, int y) const { return texels[static_cast<std::size_t>(y) * width + x]; }
};

}  // namespace tt
