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
};

}  // namespace tt
