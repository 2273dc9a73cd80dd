#pragma once

#include "engine/math/color.h"
#include "engine/render/draw_list.h"
#include "engine/scene/component.h"

namespace tt {

class Reader;
class RenderTexture;
struct Node;

/// A part of the screen, in shares of it from the bottom left. Content writes [x, y, width, height].
struct Viewport {
    float x = 0;
    float y = 0;
    float width = 1;
    float height = 1;

    void Read(const Node& node, Reader& reader);
    bool operator==(const Viewport&) const = default;
};

/// A flat view centred on its object and turned with it. Scale and z do not change what it sees.
/// Screen points are pixels from the bottom left.
class Camera final : public Component {
public:
    static constexpr bool kWakesFirst = true;

    float size = 10;    ///< Half the height of the view, in world units.
    Viewport viewport;  ///< Clipped to the screen: (-0.5, 0, 1, 1) is the left half, with that half's aspect.
    int depth = 0;      ///< Cameras draw from the lowest up.
    LayerMask layers = LayerMask::Everything();
    LayerMask hides;            ///< Left out, whatever `layers` says.
    Color background = kBlack;  ///< Laid over what is there: make it clear to keep what earlier cameras drew.
    Ref<RenderTexture> target;  ///< Drawn into instead of the screen.

    /// The first enabled camera whose object is tagged "MainCamera".
    static Ref<Camera> Main();

    /// Where it draws on the screen or its target, in whole pixels.
    Bounds PixelBounds() const;
    /// Width over height.
    float Aspect() const;
    /// The upright rectangle around what it sees.
    Bounds WorldBounds() const;

    Vec2 ScreenToWorld(Vec2 point) const;
    Vec2 WorldToScreen(Vec2 point) const;

    /// Draws this camera alone, on a clear background, into a picture of that size.
    Pixels Capture(int width, int height);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend struct View;

    Vec2 TargetSize() const;

    TT_DESCRIBE(Camera, Component, size, viewport, depth, layers, hides, background, target)
};

}  // namespace tt
