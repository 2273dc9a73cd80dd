#pragma once

#include "engine/render/device.h"

#include <SDL.h>

#include <string>

namespace tt {

/// An SDL window and the renderer that draws into it.
class SdlDevice final : public Device, public std::enable_shared_from_this<SdlDevice> {
public:
    /// `flags` are SDL's window flags. Throws std::runtime_error with a line for the player.
    SdlDevice(const std::string& title, int width, int height, Uint32 flags);

    SDL_Window* NativeWindow() const { return _window.get(); }
    SDL_Renderer* NativeRenderer() const { return _renderer.get(); }

    std::unique_ptr<DeviceImage> MakeImage(const Pixels& pixels) override;
    std::unique_ptr<DeviceImage> MakeTarget(int width, int height) override;
    void Begin(DeviceImage* target, Texel background) override;
    void Draw(DeviceImage* image, std::span<const Vertex> vertices, std::span<const int> indices,
              TexelRect clip) override;
    Pixels Read(int width, int height) override;
    void Settle() override;

private:
    struct Video {
        Video();
        ~Video();
    };

    std::unique_ptr<DeviceImage> MakeTexture(int width, int height, SDL_TextureAccess access);

    Video _video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window{nullptr, SDL_DestroyWindow};
    std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> _renderer{nullptr, SDL_DestroyRenderer};
    std::unique_ptr<DeviceImage> _scratch;  ///< A tiny target for Settle.
};

}  // namespace tt
