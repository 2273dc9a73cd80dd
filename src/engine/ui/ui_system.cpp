/*
 * Passes finger events to the controls that were pressed and lays out the root canvases. A press
 * ties a finger to one control in a capture, and later moves and the release go to that capture,
 * whatever lies under the finger by then. Each frame serves the events left over from the last one
 * before the new ones, and stops at the first click. Captures whose control has gone or been
 * switched off are ended before that.
 */
#include "engine/ui/ui_system.h"

#include <tuple>

#include "engine/render/camera.h"
#include "engine/ui/canvas.h"

namespace tt {

namespace {

// The sort key from first drawn to last, compared from left to right: overlays come after the
// rest, and among otherwise equal canvases the one with the larger z comes first.
auto DrawingOrder(const Ref<Canvas>& canvas) {
    const Ref<Camera> camera = canvas->ViewCamera();
    return std::tuple(canvas->IsOverlay(), camera ? camera->depth : 0, canvas->sortingLayer.rank, canvas->order,
                      -canvas->Position().z);
}

}  // namespace

std::vector<Ref<Canvas>> UiSystem::CanvasesFromTop() const {
    std::vector<Ref<Canvas>> canvases = _canvases;
    std::erase_if(canvases, [](const Ref<Canvas>& canvas) { return !canvas || !canvas->IsActiveAndEnabled(); });
    // Equal canvases keep the order in which they were added, so after the reversal the newest of
    // them is on top.
    std::ranges::stable_sort(canvases, {}, DrawingOrder);
    std::ranges::reverse(canvases);
    return canvases;
}

void UiSystem::LayOut() {
    std::erase_if(_canvases, [](const Ref<Canvas>& canvas) { return !canvas; });
    for (const Ref<Canvas>& canvas : _canvases) {
        // A canvas whose root is another one gets no call of its own here.
        if (canvas->IsActiveAndEnabled() && &canvas->Root() == canvas.TryGet()) {
            Guarded(*canvas, [&] { canvas->LayOut(); });
        }
    }
}

void UiSystem::BeginFrame() {
    // A scene that was loaded at the end of the last frame, or what the last click opened, has not been laid out yet.
    if (Input::PointerPressed() || !_waiting.empty()) LayOut();
    ReleaseLostControls();

    // Older events go first, so that a finger's press is still served before its release.
    std::vector<FingerEvent> events = std::exchange(_waiting, {});
    events.insert(events.end(), Input::FingerEvents().begin(), Input::FingerEvents().end());
    for (auto event = events.begin(); event != events.end(); ++event) {
        if (Serve(*event)) {
            // What a click opens or closes takes its place during this frame: fingers that let go at the same moment
            // wait for it, so that a dialog covers them, or a menu that is on its way out no longer takes them.
            _waiting.assign(std::next(event), events.end());
            return;
        }
    }
}

bool UiSystem::Serve(const FingerEvent& fingerEvent) {
    const auto& [kind, finger] = fingerEvent;
    const auto capture = std::ranges::find(_captures, finger.id, [](const Capture& c) { return c.event.finger; });
    // Moves and releases of a finger that holds nothing are ignored, be it that it pressed no
    // control or that its control was lost.
    if (capture == _captures.end()) {
        if (kind == FingerEvent::Kind::Down) Press(finger);
        return false;
    }
    if (kind == FingerEvent::Kind::Move) {
        capture->MoveTo(finger.position);
        return false;
    }
    const bool clicks = capture->End(kind == FingerEvent::Kind::Up);
    _captures.erase(capture);
    return clicks;
}

void UiSystem::Press(const Finger& finger) {
    const Ref<Object> control = Ui::ControlAt(finger.position);
    // One control serves one finger at a time. A second finger on it gets no capture and must
    // press again later.
    if (!control || std::ranges::any_of(_captures, [&](const Capture& other) { return other.control == control; })) {
        return;
    }
    _captures.push_back(
        {control, {.finger = finger.id, .position = finger.position, .pressPosition = finger.position}});
    _captures.back().Send(PointerEventType::Enter);
    _captures.back().Send(PointerEventType::Down);
}

void UiSystem::ReleaseLostControls() {
    for (auto capture = _captures.begin(); capture != _captures.end();) {
        if (capture->control && capture->control->IsActive()) {
            ++capture;
        } else {
            // Handlers that are still there get their closing events, but no click.
            capture->End(false);
            capture = _captures.erase(capture);
        }
    }
}

void UiSystem::Capture::Send(PointerEventType type) {
    if (!control) return;
    event.type = type;
    // Closing events also reach disabled components, so that one switched off during a press can
    // still leave its pressed or dragged state.
    const bool lettingGo =
        type == PointerEventType::Up || type == PointerEventType::Exit || type == PointerEventType::EndDrag;
    for (const Ref<PointerHandler>& handler : control->GetAll<PointerHandler>()) {
        const Ref<Component> component = handler.As<Component>();
        if (component && (lettingGo || component->IsActiveAndEnabled())) {
            Guarded(*component, [&] { handler->OnPointer(event); });
        }
    }
}

void UiSystem::Capture::MoveTo(Vec2 position) {
    event.position = position;
    // The first move begins the drag, however short it is.
    if (!std::exchange(isDragging, true)) Send(PointerEventType::BeginDrag);
    Send(PointerEventType::Drag);
    const bool wasOver = std::exchange(isOver, Ui::ControlAt(position) == control);
    if (isOver != wasOver) Send(isOver ? PointerEventType::Enter : PointerEventType::Exit);
}

bool UiSystem::Capture::End(bool mayClick) {
    // Decided before Up is sent, since a handler may move or close the control. The position is
    // that of the last move, or of the press if there was none.
    const bool clicks = mayClick && Ui::ControlAt(event.position) == control;
    Send(PointerEventType::Up);
    if (clicks) Send(PointerEventType::Click);
    if (isDragging) Send(PointerEventType::EndDrag);
    if (isOver) Send(PointerEventType::Exit);
    return clicks;
}

}  // namespace tt
