#pragma once

#include <vector>

#include "engine/scene/world.h"
#include "engine/ui/pointer.h"

namespace tt {

class Canvas;

/// Hands each finger to the control that it pressed, and lays out the canvases before they are drawn.
class UiSystem : public System {
public:
    void Add(Ref<Canvas> canvas) { _canvases.push_back(canvas); }
    /// The enabled canvases, the one drawn last first.
    std::vector<Ref<Canvas>> CanvasesFromTop() const;
    void LayOut();
    /// Said by the components that the layout calls, when they are switched on or off, move or go: each canvas looks
    /// again for the components below it before its next layout.
    void Reshaped() { ++_shapes; }
    std::uint64_t Shapes() const { return _shapes; }

    void BeginFrame() override;
    void Present() override { LayOut(); }

private:
    /// A finger and the control that holds it.
    struct Capture {
        Ref<Object> control;
        PointerEvent event;
        bool isOver = true;
        bool isDragging = false;

        void Send(PointerEventType type);
        void MoveTo(Vec2 position);
        /// Whether it clicks.
        bool End(bool mayClick);
    };

    /// Whether it makes a click.
    bool Serve(const FingerEvent& event);
    void Press(const Finger& finger);
    void ReleaseLostControls();

    std::vector<Ref<Canvas>> _canvases;  ///< Oldest first.
    std::vector<Capture> _captures;
    std::vector<FingerEvent> _waiting;  ///< Of the last frame, after its first click.
    std::uint64_t _shapes = 0;
};

}  // namespace tt
