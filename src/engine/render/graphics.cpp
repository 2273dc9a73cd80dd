/*
 * Builds each picture in two stages: cameras and overlays are first composed into draw lists,
 * recorded as passes, and only then are the passes sent to the device. Between the two, the atlas
 * store can let go of textures that no list names, before Submit has new ones prepared. Cameras
 * with a render texture come first, then those of the screen, then the overlays. Present tells
 * objects about changed visibility before it draws, from a separate list of the renderers whose
 * objects have such hooks.
 */
#include "engine/render/graphics.h"

#include "engine/render/atlas_store.h"
#include "engine/render/render_texture.h"
#include "engine/scene/hierarchy.h"

#include <algorithm>
#include <array>

namespace tt {
namespace {

/// Whether the opaque ones among `later` paint over all of `area`, side by side, as a split screen's halves do.
bool IsHidden(const Bounds& area, std::span<const View> later) {
    // Walks from the left edge to the right, each time jumping to the right edge of an opaque view
    // that spans the full height. For an area 800 wide behind two halves, x goes 0, 400, 800 and
    // the area is hidden. Halves stacked one above the other do not count, as neither spans the
    // height.
    for (float x = area.min.x; x < area.max.x;) {
        const auto cover = std::ranges::find_if(later, [&](const View& view) {
            return view.camera->background.a >= 1 && view.pixels.min.x <= x && view.pixels.max.x > x &&
                   view.pixels.min.y <= area.min.y && view.pixels.max.y >= area.max.y;
        });
        if (cover == later.end()) return false;
        x = cover->pixels.max.x;
    }
    return true;
}

/// The area of a triangle within `clip`, after cutting it along each side of the rectangle in turn.
double AreaWithin(Vec2 a, Vec2 b, Vec2 c, const Bounds& clip) {
    // Nearly every triangle lies wholly inside, and needs no cutting.
    if (clip.Contains(a) && clip.Contains(b) && clip.Contains(c)) {
        const double twiceArea =
            static_cast<double>(b.x - a.x) * (c.y - a.y) - static_cast<double>(c.x - a.x) * (b.y - a.y);
        return std::abs(twiceArea) / 2;
    }
    // Each of the four cuts adds at most one corner to a convex polygon, so a triangle ends with
    // at most 3 + 4 = 7.
    constexpr int kMostCorners = 7;
    std::array<Vec2, kMostCorners + 2> corners{a, b, c};
    std::array<Vec2, kMostCorners + 2> cut{};
    int count = 3;
    for (int side = 0; side < 4 && count > 0; ++side) {
        const int axis = side % 2;
        const float edge = side < 2 ? clip.min[axis] : clip.max[axis];
        // The sign makes a depth of zero or more mean inside, for lower and upper edges alike.
        const float sign = side < 2 ? 1.0f : -1.0f;
        int kept = 0;
        for (int i = 0; i < count; ++i) {
            const Vec2 from = corners[i];
            const Vec2 to = corners[(i + 1) % count];
            const float fromDepth = sign * (from[axis] - edge);
            const float toDepth = sign * (to[axis] - edge);
            if (fromDepth >= 0) cut[kept++] = from;
            // Only an edge that crosses the side gets a new corner, so the divisor is never zero.
            // Depths of 2 and -6 put it at 2 / 8, a quarter of the way along.
            if ((fromDepth < 0) != (toDepth < 0)) cut[kept++] = glm::mix(from, to, fromDepth / (fromDepth - toDepth));
        }
        corners = cut;
        count = kept;
    }
    double twiceArea = 0;
    for (int i = 0; i < count; ++i) {
        const Vec2 from = corners[i];
        const Vec2 to = corners[(i + 1) % count];
        twiceArea += static_cast<double>(from.x) * to.y - static_cast<double>(to.x) * from.y;
    }
    // The sum's sign depends on which way round the corners run, and mirrored sprites turn it.
    return std::abs(twiceArea) / 2;
}

bool IsWatched(const Renderer& renderer) {
    return (renderer.Owner()->HookMask() & (kVisibleHook | kInvisibleHook)) != 0;
}

bool IsSeenIn(std::span<const View> views, const Renderer& renderer) {
    return renderer.IsOverlay() || std::ranges::any_of(views, [&](const View& view) { return view.Sees(renderer); });
}

}  // namespace

void Graphics::ShowIn(std::shared_ptr<Device> window) {
    // The capture target belongs to the previous device. Dropping it has CaptureScreen make
    // another on the new one.
    _capture.reset();
    _device = std::move(window);
    _hasWindow = true;
}

void Graphics::Add(Renderer& renderer) {
    renderer._slot = static_cast<int>(_renderers.size());
    _renderers.push_back(&renderer);
    if (IsWatched(renderer)) Watch(renderer);
}

void Graphics::Watch(Renderer& renderer) {
    renderer._watchSlot = static_cast<int>(_watched.size());
    _watched.push_back(&renderer);
}

void Graphics::Remove(Renderer& renderer) {
    // A negative slot marks a renderer that is not in the list, so removing it twice does no harm.
    if (renderer._slot < 0) return;
    // The last renderer fills the gap, which spares shifting the rest: removing slot 1 of 4 moves
    // slot 3 there. If the renderer is itself the last, the next line writes its own slot again,
    // so -1 must be set after that.
    _renderers[renderer._slot] = _renderers.back();
    _renderers.back()->_slot = renderer._slot;
    _renderers.pop_back();
    renderer._slot = -1;
    if (renderer._watchSlot < 0) return;
    _watched[renderer._watchSlot] = _watched.back();
    _watched.back()->_watchSlot = renderer._watchSlot;
    _watched.pop_back();
    renderer._watchSlot = -1;
}

std::span<Camera* const> Graphics::Cameras() {
    // Depths may change at any time, so the order is checked on each call. The stable sort keeps
    // cameras of equal depth in their present order.
    if (!std::ranges::is_sorted(_cameras, {}, &Camera::depth)) std::ranges::stable_sort(_cameras, {}, &Camera::depth);
    return _cameras;
}

bool Graphics::IsSeen(const Renderer& renderer) const {
    return renderer.IsOverlay() || std::ranges::any_of(_cameras, [&](const Camera* camera) {
               const View view(*camera);
               return !view.IsEmpty() && view.Sees(renderer);
           });
}

void Graphics::Present() {
    NotifyVisibility();
    if (_hasWindow) DrawPicture(nullptr);
}

void Graphics::NotifyVisibility() {
    // An object that gains a visibility hook while its renderers are enabled has them watched from now on.
    if (const std::uint64_t gained = World::Local<Hierarchy>().HooksGained(); gained != _hooksGained) {
        // The count spares a walk over all renderers in pictures where no object has gained a
        // hook.
        _hooksGained = gained;
        for (Renderer* renderer : _renderers) {
            if (renderer->_watchSlot < 0 && IsWatched(*renderer)) Watch(*renderer);
        }
    }
    std::vector<View> views;
    for (const Camera* camera : _cameras) {
        if (const View view(*camera); !view.IsEmpty()) views.push_back(view);
    }
    std::vector<Renderer*> turned;
    for (Renderer* renderer : _watched) {
        if (IsSeenIn(views, *renderer) != renderer->_wasVisible) turned.push_back(renderer);
    }
    // The hooks hear in the order of the enabled renderers. They may switch renderers on and off, so none run until
    // all are known.
    std::ranges::sort(turned, {}, &Renderer::_slot);
    // A hook may destroy renderers that are still waiting for their turn; a Ref to one then tests
    // as empty, where a plain pointer would dangle.
    const std::vector<Ref<Renderer>> changed(turned.begin(), turned.end());
    for (const Ref<Renderer>& renderer : changed) {
        // An earlier hook may have turned this one back, in which case there is nothing left to
        // tell.
        if (!renderer || renderer->IsVisible() == renderer->_wasVisible) continue;
        renderer->_wasVisible = !renderer->_wasVisible;
        Hooks::Visibility(*renderer->Owner(), renderer->_wasVisible);
    }
}

const DrawList& Graphics::Compose(const View& view, Color background) {
    ComposeInto(_list, view, background);
    return _list;
}

void Graphics::ComposeInto(DrawList& list, const View& view, Color background) {
    list.Begin(view.ToPixels(), view.worldBounds);
    // A turned camera's world bounds reach beyond its view; the clip given to Submit trims the
    // excess.
    if (background.a > 0) list.AddRectangle(nullptr, {}, view.worldBounds, {}, Premultiplied(background));
    _sorter.Begin();
    for (Renderer* renderer : _renderers) {
        if (view.Sees(*renderer)) _sorter.Add(*renderer);
    }
    _sorter.Draw(list);
}

DrawList& Graphics::NextList() {
    // Lists are reused from picture to picture with their buffers. Passes point to the earlier
    // ones while this grows the container, so its elements must stay where they are.
    if (_passListsUsed == _passLists.size()) _passLists.emplace_back();
    return _passLists[_passListsUsed++];
}

Pixels Graphics::CaptureScreen() {
    if (!_capture || _captureSize != screenSize) {
        // Frees the old target before the new one takes memory. If MakeTarget throws, the empty
        // pointer makes the next call try again.
        _capture.reset();
        _capture = AnyDevice().MakeTarget(screenSize.x, screenSize.y);
        _captureSize = screenSize;
    }
    DrawPicture(_capture.get());
    // Reads whatever target was begun last. That is the capture, because DrawPicture begins the
    // screen after all render textures.
    return _device->Read(screenSize.x, screenSize.y);
}

Pixels Graphics::CaptureAlone(const Camera& camera, int width, int height) {
    const std::unique_ptr<DeviceImage> image = AnyDevice().MakeTarget(width, height);
    // Begun even when the view turns out empty, so the result is then a clear picture.
    _device->Begin(image.get(), {});
    if (const View view(camera, {width, height}); !view.IsEmpty()) {
        Compose(view);
        Submit(_list, view.Clip());
    }
    return _device->Read(width, height);
}

DrawStats Graphics::Stats() const {
    DrawStats stats = _stats;
    stats.atlasBytes = World::Local<AtlasStore>().ResidentBytes();
    stats.atlasUnpacks = World::Local<AtlasStore>().Unpacks();
    return stats;
}

Device& Graphics::AnyDevice() {
    if (!_device) _device = OpenOffscreenDevice();
    return *_device;
}

void Graphics::DrawPicture(DeviceImage* screen) {
    _stats = {};
    _passes.clear();
    _passListsUsed = 0;
    std::vector<Ref<RenderTexture>> filled;
    // Cameras() also sorts the list that ComposeCameras walks directly, so it has to run first.
    for (const Camera* camera : Cameras()) {
        // ComposeCameras takes all cameras of a target together, so each target is handled once,
        // at its lowest camera.
        if (!camera->target || std::ranges::count(filled, camera->target)) continue;
        filled.push_back(camera->target);
        if (DeviceImage* image = camera->target->Prepare(*_device)) ComposeCameras(camera->target, image, kClear);
    }
    ComposeCameras({}, screen, kBlack);
    ComposeOverlays();

    AtlasStore& atlases = World::Local<AtlasStore>();
    // The lists are not regrouped yet, so textures on shapes that Regroup will find hidden still
    // count as drawn and are kept.
    if (atlases.IsSweepDue()) {
        std::vector<const Texture*> drawn;
        for (const Pass& pass : _passes) {
            if (!pass.list) continue;
            for (const DrawList::Batch& batch : pass.list->Batches()) drawn.push_back(batch.texture);
        }
        if (atlases.ReleaseAllBut(drawn)) _device->Settle();
    }
    for (const Pass& pass : _passes) {
        // A pass that does not begin a target goes on into the one begun last, so the order of
        // passes matters: this is how overlays land on the screen.
        if (pass.begins) _device->Begin(pass.target, pass.background);
        if (pass.list) Submit(*pass.list, pass.clip, pass.drawnInto);
    }
    atlases.EndPicture();
}

void Graphics::ComposeCameras(Ref<RenderTexture> target, DeviceImage* image, Color emptyColor) {
    std::vector<View> views;
    for (const Camera* camera : _cameras) {
        if (camera->target.TryGet() != target.TryGet()) continue;
        if (const View view(*camera); !view.IsEmpty()) views.push_back(view);
    }

    // Clearing to the first camera's colour spares the device a pass over every pixel.
    const bool firstClears =
        !views.empty() && views[0].pixels.Size() == views[0].targetSize && views[0].camera->background.a >= 1;
    // Pushed even without any camera, so that the target still gets its empty colour instead of
    // old contents.
    _passes.push_back({.target = image,
                       .begins = true,
                       .background = Premultiplied(firstClears ? views[0].camera->background : emptyColor)});
    for (std::size_t i = 0; i < views.size(); ++i) {
        if (IsHidden(views[i].pixels, std::span(views).subspan(i + 1))) continue;
        DrawList& list = NextList();
        // The clear has already laid down the first camera's colour; a clear background adds no
        // rectangle for it.
        ComposeInto(list, views[i], i == 0 && firstClears ? kClear : views[i].camera->background);
        _passes.push_back({.target = image, .list = &list, .clip = views[i].Clip(), .drawnInto = target.TryGet()});
    }
}

void Graphics::ComposeOverlays() {
    const Vec2 size(screenSize);
    DrawList& list = NextList();
    // Overlays count y from the bottom and the device from the top: at a height of 600, y = 0
    // becomes 600 and y = 600 becomes 0.
    list.Begin({{1, 0}, {0, -1}, {0, size.y}}, {{0, 0}, size});
    _sorter.Begin();
    for (Renderer* renderer : _renderers) {
        if (renderer->IsOverlay()) _sorter.Add(*renderer);
    }
    _sorter.Draw(list);
    _passes.push_back({.list = &list, .clip = {0, 0, screenSize.x, screenSize.y}});
}

void Graphics::Submit(DrawList& list, TexelRect clip, const Texture* drawnInto) {
    list.Regroup();
    for (const DrawList::Batch& batch : list.Batches()) {
        // Prepared before the check for indices, since the batches of KeepReady have none and
        // exist only to get their texture loaded.
        DeviceImage* image = batch.texture ? batch.texture->Prepare(*_device) : nullptr;
        // A null texture is drawn white, but one that yields no image is skipped, or it would show
        // as a white shape. A target is not drawn into itself.
        if (batch.indexCount == 0 || (batch.texture && (!image || batch.texture == drawnInto))) continue;
        const std::span<const Vertex> vertices = list.Vertices(batch);
        const std::span<const int> indices = list.Indices(batch);
        _device->Draw(image, vertices, indices, clip);
        ++_stats.drawCalls;
        _stats.triangles += static_cast<int>(batch.indexCount / 3);
        const Bounds area{{clip.x, clip.y}, {clip.x + clip.width, clip.y + clip.height}};
        for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
            // Overlapping triangles each count in full, so the total measures fill work and can
            // exceed the size of the picture.
            _stats.pixelsFilled += AreaWithin(vertices[indices[i]].position, vertices[indices[i + 1]].position,
                                              vertices[indices[i + 2]].position, area);
        }
    }
}

}  // namespace tt
