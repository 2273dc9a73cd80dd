#pragma once

#include "engine/base/enum.h"
#include "engine/render/renderer.h"

#include <vector>

namespace tt {

class Rect;
class Widget;

/// Overlay: covers the screen, above all cameras; world positions below it are screen pixels from the bottom left.
/// Camera: fills one camera's view and sorts among its sprites, so sprites and rigs can sit below its objects.
/// World: an ordinary object of the scene, sized by its Rect and its scale.
BOOST_DEFINE_ENUM_CLASS(CanvasMode, Overlay, Camera, World)

/// The screen that the interface is designed for. On one of another shape, a canvas grows in width or in height.
inline constexpr Vec2 kDesignSize{1920, 1080};

/// Lays out and draws the widgets from its object down, parents first and children in their order.
/// A canvas within another takes its mode and camera from the outermost.
class Canvas final : public Renderer {
public:
    /// Makes an inner canvas draw by its own sorting layer and order instead of its place in the tree.
    bool overrideSorting = false;

    CanvasMode Mode() const { return Root()._mode; }
    /// The camera that it is seen through: its own, or else the main one. Empty for an overlay.
    Ref<Camera> ViewCamera() const;

    /// The outermost canvas at or above this one.
    const Canvas& Root() const;
    bool SortsItself() const { return overrideSorting || &Root() == this; }
    /// Whether it takes its size and place from the screen or a camera.
    bool FillsAView() const { return _mode != CanvasMode::World && &Root() == this; }
    /// The size of that view in canvas units.
    Vec2 ViewSize() const;

    /// Brings the place of every object below it up to date. The engine does so at the end of each frame.
    void LayOut();

    Bounds WorldBounds() const override;
    void Draw(DrawList& list) override;
    bool IsOverlay() const override { return Mode() != CanvasMode::World && !ViewCamera(); }
    bool ShowsOn(const Camera& camera) const override;

protected:
    void OnSortableCreate() override;
    void OnDestroy() override;

private:
    /// An object below the canvas, or the canvas's own, whose rectangle is laid out or whose area the objects
    /// below it lie in. Those that have neither lie in their parent's area, and need none.
    struct Step {
        int parent = -1;  ///< The step of the nearest object above it that has one; -1 for the canvas's parent.
        /// Where its enabled Rects and widgets end in their lists. They begin where the last step's end.
        std::uint32_t placedEnd = 0;
        std::uint32_t arrangedEnd = 0;
        const Rect* areaRect = nullptr;  ///< The first Rect of the object, enabled or not, which gives its area.
        const Canvas* canvas = nullptr;  ///< Otherwise the object's canvas, if one, which may fill a view.
        bool holdsSteps = false;         ///< Whether its area is needed.
    };

    void FitToView();
    /// Looks for what below it takes part in the layout, as its walks over the objects would meet it.
    void Plan();
    void Plan(const Object& object, int parent);

    CanvasMode _mode = CanvasMode::Overlay;
    Ref<Camera> _camera;
    /// What the layout calls, as UiSystem::Shapes and the hierarchy's reorders counted when it was found.
    std::uint64_t _plannedShapes = 0;
    std::uint64_t _plannedReorders = 0;
    bool _isPlanned = false;
    std::vector<Widget*> _measured;  ///< The enabled widgets that measure, children first.
    std::vector<Step> _steps;        ///< Parents first.
    std::vector<Rect*> _placed;      ///< The enabled Rects of each step.
    std::vector<Widget*> _arranged;  ///< The enabled widgets of each step that arrange.
    std::vector<Bounds> _areas;      ///< Of each step, in the last layout.

    TT_DESCRIBE(Canvas, Renderer, _mode, _camera, overrideSorting)
};

}  // namespace tt
