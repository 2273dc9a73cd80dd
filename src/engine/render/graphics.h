#pragma once

#include "engine/render/device.h"
#include "engine/render/screen.h"
#include "engine/render/sorter.h"
#include "engine/render/view.h"
#include "engine/scene/world.h"

#include <deque>
#include <memory>
#include <vector>

namespace tt {

/// Knows the enabled cameras and renderers of a run, tells objects when they come into view, and makes the pictures.
/// For the engine and its tools; the game uses Screen and Camera.
class Graphics final : public System {
public:
    glm::ivec2 screenSize{1280, 720};

    /// From now on every frame is drawn into this device's window. Call it before anything is drawn.
    void ShowIn(std::shared_ptr<Device> window);
    bool HasWindow() const { return _hasWindow; }

    void Add(Renderer& renderer);
    void Remove(Renderer& renderer);
    void Add(Camera& camera) { _cameras.push_back(&camera); }
    void Remove(Camera& camera) { std::erase(_cameras, &camera); }
    /// By depth.
    std::span<Camera* const> Cameras();
    bool IsSeen(const Renderer& renderer) const;

    /// Culls, sorts and batches one view, without a device. The list holds until the next call.
    const DrawList& Compose(const View& view, Color background = kClear);
    Pixels CaptureScreen();
    Pixels CaptureAlone(const Camera& camera, int width, int height);
    DrawStats Stats() const;

    /// After the interface has been laid out.
    int Order() const override { return 1000; }
    void Present() override;

private:
    /// One target begun, or one list drawn into it. A picture composes all of them before it draws any, so that what it
    /// no longer shows can go before what it newly shows is unpacked.
    struct Pass {
        DeviceImage* target = nullptr;  ///< Null is the window.
        bool begins = false;
        Texel background;
        DrawList* list = nullptr;
        TexelRect clip;
        const Texture* drawnInto = nullptr;
    };

    void Watch(Renderer& renderer);
    void NotifyVisibility();
    Device& AnyDevice();
    void ComposeInto(DrawList& list, const View& view, Color background);
    DrawList& NextList();
    void DrawPicture(DeviceImage* screen);
    void ComposeCameras(Ref<RenderTexture> target, DeviceImage* image, Color emptyColor);
    void ComposeOverlays();
    void Submit(DrawList& list, TexelRect clip, const Texture* drawnInto = nullptr);

    std::vector<Renderer*> _renderers;
    /// The enabled renderers whose objects have visibility hooks, the only ones that visibility is worked out for.
    std::vector<Renderer*> _watched;
    std::uint64_t _hooksGained = 0;  ///< As the hierarchy counted them when the watched were last looked for.
    std::vector<Camera*> _cameras;
    std::shared_ptr<Device> _device;
    bool _hasWindow = false;
    Sorter _sorter;
    DrawList _list;
    std::deque<DrawList> _passLists;  ///< Kept from picture to picture, with their room.
    std::size_t _passListsUsed = 0;
    std::vector<Pass> _passes;
    DrawStats _stats;
    /// The target of the last capture of the screen, kept while the screen keeps its size.
    std::unique_ptr<DeviceImage> _capture;
    glm::ivec2 _captureSize{};
};

}  // namespace tt
