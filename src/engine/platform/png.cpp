/*
 * Turns a copy of a premultiplied picture into straight alpha and saves it through SDL_image,
 * after making the folder it goes in.
 */
#include "engine/base/log.h"
#include "engine/render/screen.h"

#include <SDL_image.h>

#include <algorithm>
#include <filesystem>

namespace tt {
namespace {

/// PNG keeps colour and alpha apart. Added light has no alpha of its own, so it gets as much as it needs.
Texel Straight(Texel texel) {
    // The largest of the four keeps each divided channel within 255. Light of (100, 50, 0) with
    // alpha 0 gets alpha 100 and is stored as (255, 128, 0).
    const int alpha = std::max({texel.a, texel.r, texel.g, texel.b});
    if (alpha == 0 || alpha == 255) return {texel.r, texel.g, texel.b, static_cast<std::uint8_t>(alpha)};
    const auto divided = [alpha](int channel) {
        return static_cast<std::uint8_t>((channel * 255 + alpha / 2) / alpha);
    };
    return {divided(texel.r), divided(texel.g), divided(texel.b), static_cast<std::uint8_t>(alpha)};
}

}  // namespace

bool SavePng(const Pixels& pixels, const std::string& path) {
    std::error_code ignored;
    // A failure here is not reported by itself; the save below then fails and is logged.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);

    std::vector<Texel> texels(pixels.texels.size());
    std::ranges::transform(pixels.texels, texels.begin(), Straight);
    // The surface borrows the memory of `texels`, which must therefore live until the surface is
    // freed.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(texels.data(), pixels.width, pixels.height, 32,
                                           pixels.width * static_cast<int>(sizeof(Texel)), SDL_PIXELFORMAT_RGBA32);
    const bool isSaved = surface && IMG_SavePNG(surface, path.c_str()) == 0;
    if (!isSaved) Log::Error("cannot write {}: {}", path, SDL_GetError());
    SDL_FreeSurface(surface);
    return isSaved;
}

}  // namespace tt
