#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/sorting.h"

namespace tt {

class Camera;

/// The base of everything that is drawn. While it is enabled, the components of its object hear OnBecameVisible and
/// OnBecameInvisible, whether or not the game is being drawn.
class Renderer : public Sortable {
public:
    /// Whether any camera sees it now.
    bool IsVisible() const;

    virtual Bounds WorldBounds() const = 0;
    /// Called once for each view that sees it, and only when a picture is made: it must change nothing in the game.
    virtual void Draw(DrawList& list) = 0;

    /// An overlay is drawn after all cameras, in screen pixels from the bottom left, and is never culled.
    virtual bool IsOverlay() const { return false; }
    /// A further condition beside the camera's layers and view.
    virtual bool ShowsOn(const Camera& /*camera*/) const { return true; }

protected:
    // Sealed, so that no subclass can keep graphics from knowing what to draw.
    void OnEnable() final;
    void OnDisable() final;
    /// What a subclass does when it is switched on, once graphics has it.
    virtual void OnRendererEnable() {}
    /// What a subclass does when it is switched off, before graphics lets it go.
    virtual void OnRendererDisable() {}

    Affine2 Pose() const { return Affine2::Of(Owner()->ToWorld()); }

private:
    friend class Graphics;

    int _slot = -1;       ///< In the list of enabled renderers.
    int _watchSlot = -1;  ///< In the list of those whose objects hear when they come into view or go out of it.
    bool _wasVisible = false;

    TT_DESCRIBE(Renderer, Sortable)
};

/// Draws nothing, but gives its object the visibility hooks for a rectangle, such as the whole of a jointed body.
class VisibleArea final : public Renderer {
public:
    Vec2 size{1, 1};
    Vec2 offset;

    Bounds WorldBounds() const override { return Pose().Enclose(Bounds::Around(offset, size)); }
    void Draw(DrawList& /*list*/) override {}

    TT_DESCRIBE(VisibleArea, Renderer, size, offset)
};

}  // namespace tt
