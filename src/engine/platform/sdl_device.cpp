/*
 * Draws through an SDL renderer, with premultiplied colours throughout. Begin chooses a target and
 * clears it, Draw adds triangles to whichever target is current, and Read copies that target's
 * pixels back. MakeTarget and Settle switch the target for a moment and then restore the one they
 * found. Failing to open the device, make a texture or read the picture throws.
 */
#include "engine/platform/sdl_device.h"

#include <stdexcept>

namespace tt {
namespace {

/// Software drivers keep the images of a few past frames until those frames are done and reused.
constexpr int kFramesToSettle = 2;

[[noreturn]] void Fail(const std::string& what) { throw std::runtime_error(what + ": " + SDL_GetError()); }

SDL_BlendMode PremultipliedBlend() {
    // Gives source + target * (1 - source alpha). A texel of red 50 and alpha 0 over red 100 makes
    // 150, so it adds light, while one with full alpha replaces what is there.
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

class SdlImage final : public DeviceImage {
public:
    SdlImage(std::shared_ptr<SdlDevice> device, SDL_Texture* texture) : _device(std::move(device)), _texture(texture) {}
    SdlImage(const SdlImage&) = delete;
    SdlImage& operator=(const SdlImage&) = delete;
    ~SdlImage() override { SDL_DestroyTexture(_texture); }

    // Null stays null, which SDL takes as the window when choosing a target and as plain vertex
    // colour when drawing. The cast holds only for images that an SdlDevice made.
    static SDL_Texture* Of(DeviceImage* image) { return image ? static_cast<SdlImage*>(image)->_texture : nullptr; }

    void Upload(const Pixels& patch, int x, int y) override {
        const SDL_Rect area{x, y, patch.width, patch.height};
        SDL_UpdateTexture(_texture, &area, patch.texels.data(), patch.width * static_cast<int>(sizeof(Texel)));
    }

private:
    // Keeps the renderer alive until the texture is gone, since SDL frees a renderer's textures
    // along with it. The destructor's body runs before this reference is released.
    std::shared_ptr<SdlDevice> _device;
    SDL_Texture* _texture;
};

}  // namespace

SdlDevice::Video::Video() {
    // SDL counts these calls, so each one that succeeds is paired with one quit. When this throws,
    // the destructor does not run and nothing is left to undo.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("there is no display to open a window on");
}

SdlDevice::Video::~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

SdlDevice::SdlDevice(const std::string& title, int width, int height, Uint32 flags) {
    // The driver that phones have. SDL_RENDER_DRIVER in the environment overrides it.
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengles2");
    // SDL leaves batching off when a driver is asked for by name, unless this hint turns it on.
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    _window.reset(
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags));
    if (!_window) Fail("cannot open a window");
    _renderer.reset(SDL_CreateRenderer(_window.get(), -1, SDL_RENDERER_TARGETTEXTURE | SDL_RENDERER_PRESENTVSYNC));
    if (!_renderer) Fail("cannot draw on this display");
    // A driver without custom blend modes refuses here, so opening fails at once instead of each
    // later draw blending wrongly.
    if (SDL_SetRenderDrawBlendMode(_renderer.get(), PremultipliedBlend()) != 0) {
        throw std::runtime_error("cannot draw on this display: it offers neither OpenGL ES 2 nor OpenGL");
    }
}

std::unique_ptr<DeviceImage> SdlDevice::MakeTexture(int width, int height, SDL_TextureAccess access) {
    SDL_Texture* texture = SDL_CreateTexture(_renderer.get(), SDL_PIXELFORMAT_RGBA32, access, width, height);
    if (!texture) Fail("cannot make a texture");
    SDL_SetTextureBlendMode(texture, PremultipliedBlend());
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    // shared_from_this needs a shared_ptr that already owns the device, so no texture can be made
    // inside the constructor.
    return std::make_unique<SdlImage>(shared_from_this(), texture);
}

std::unique_ptr<DeviceImage> SdlDevice::MakeImage(const Pixels& pixels) {
    std::unique_ptr<DeviceImage> image = MakeTexture(pixels.width, pixels.height, SDL_TEXTUREACCESS_STATIC);
    image->Upload(pixels, 0, 0);
    return image;
}

std::unique_ptr<DeviceImage> SdlDevice::MakeTarget(int width, int height) {
    std::unique_ptr<DeviceImage> image = MakeTexture(width, height, SDL_TEXTUREACCESS_TARGET);
    // It may be shown before anything has drawn into it.
    SDL_Texture* current = SDL_GetRenderTarget(_renderer.get());
    Begin(image.get(), {});
    SDL_SetRenderTarget(_renderer.get(), current);
    return image;
}

void SdlDevice::Begin(DeviceImage* target, Texel background) {
    SDL_SetRenderTarget(_renderer.get(), SdlImage::Of(target));
    SDL_SetRenderDrawColor(_renderer.get(), background.r, background.g, background.b, background.a);
    // SDL clears the whole target, whatever clip an earlier Draw has left.
    SDL_RenderClear(_renderer.get());
}

void SdlDevice::Draw(DeviceImage* image, std::span<const Vertex> vertices, std::span<const int> indices,
                     TexelRect clip) {
    const SDL_Rect scissor{clip.x, clip.y, clip.width, clip.height};
    SDL_RenderSetClipRect(_renderer.get(), &scissor);
    // Needs at least one vertex. Position, colour and uv are read from the same array, each
    // stepping by a whole Vertex.
    const Vertex& first = vertices.front();
    constexpr int kStride = sizeof(Vertex);
    SDL_RenderGeometryRaw(_renderer.get(), SdlImage::Of(image), &first.position.x, kStride,
                          reinterpret_cast<const SDL_Color*>(&first.color), kStride, &first.uv.x, kStride,
                          static_cast<int>(vertices.size()), indices.data(), static_cast<int>(indices.size()),
                          sizeof(int));
}

Pixels SdlDevice::Read(int width, int height) {
    Pixels pixels(width, height);
    // No area is given, so SDL reads all of the current target; `width` and `height` must match it
    // for the rows to fit the buffer.
    if (SDL_RenderReadPixels(_renderer.get(), nullptr, SDL_PIXELFORMAT_RGBA32, pixels.texels.data(),
                             width * static_cast<int>(sizeof(Texel))) != 0) {
        Fail("cannot read the picture back");
    }
    return pixels;
}

void SdlDevice::Settle() {
    if (!_scratch) _scratch = MakeTarget(1, 1);
    SDL_Texture* current = SDL_GetRenderTarget(_renderer.get());
    // A finished frame into a target of its own, read back so that the driver has to finish it.
    const SDL_Rect pixel{0, 0, 1, 1};
    Texel ignored;
    for (int frame = 0; frame < kFramesToSettle; ++frame) {
        Begin(_scratch.get(), {});
        // Reading a pixel sends off the queued clear and waits for its result, so each pass is a
        // frame really finished.
        SDL_RenderReadPixels(_renderer.get(), &pixel, SDL_PIXELFORMAT_RGBA32, &ignored, sizeof(Texel));
    }
    SDL_SetRenderTarget(_renderer.get(), current);
}

std::shared_ptr<Device> OpenOffscreenDevice() {
    // Both hints must be set before the device starts SDL's video. The override priority wins over
    // a driver named in the environment.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // Nobody reads the events of this device, so an interrupt must not be turned into one.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Mesa leaks each time that it is unloaded, so one device serves all runs and stays to the end of the process.
    static const auto* const device = new auto(std::make_shared<SdlDevice>("", 16, 16, SDL_WINDOW_HIDDEN));
    // Callers share the one device. The static shared_ptr is never deleted, so their releases
    // cannot bring the count to zero.
    return *device;
}

}  // namespace tt
