#pragma once

#include "core/utils/vector_utils.h"
#include "engine/core.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect.h"

#include <functional>

namespace tt {

namespace RectTransformUtils {

// The anchored position.
inline void SetAnchorPosX(Ref<Rect> r, float to) {
    r->SetAnchoredPosition(VectorUtils::SetX(r->AnchoredPosition(), to));
}
inline void SetAnchorPosY(Ref<Rect> r, float to) {
    r->SetAnchoredPosition(VectorUtils::SetY(r->AnchoredPosition(), to));
}
inline void ChangeAnchorPosXBy(Ref<Rect> r, float by) {
    r->SetAnchoredPosition(VectorUtils::ChangeXBy(r->AnchoredPosition(), by));
}
inline void ChangeAnchorPosYBy(Ref<Rect> r, float by) {
    r->SetAnchoredPosition(VectorUtils::ChangeYBy(r->AnchoredPosition(), by));
}

// The size delta.
inline void SetSizeDeltaX(Ref<Rect> r, float to) { r->SetSizeDelta(VectorUtils::SetX(r->SizeDelta(), to)); }
inline void SetSizeDeltaY(Ref<Rect> r, float to) { r->SetSizeDelta(VectorUtils::SetY(r->SizeDelta(), to)); }
inline void ChangeSizeDeltaXBy(Ref<Rect> r, float by) { SetSizeDeltaX(r, r->SizeDelta().x + by); }
inline void ChangeSizeDeltaYBy(Ref<Rect> r, float by) { SetSizeDeltaY(r, r->SizeDelta().y + by); }

}  // namespace RectTransformUtils

/// For images and texts.
namespace UIUtils {

inline void SetAlpha(Ref<Graphic> graphic, float alpha) { graphic->SetAlpha(alpha); }
inline void SetColorRGBOnly(Ref<Graphic> graphic, Color color) { graphic->color = color.WithAlpha(graphic->color.a); }

}  // namespace UIUtils

namespace EventUtils {

/// The action is called for as long as `owner`, whom it may capture, exists.
inline void AddListener(Ref<EventTrigger> eventTrigger, PointerEventType type, const Entity* owner,
                        std::function<void()> action) {
    eventTrigger->On(type).Add(owner, std::move(action));
}
/// Whether any of the interface lies under that screen point.
inline bool HasEventObject(Vec2 screenPosition) { return !Ui::Raycast(screenPosition).empty(); }

}  // namespace EventUtils

namespace CursorUtils {

/// The hot spot of a 32 by 32 cursor.
inline const Vec2 centerPosition{16, 16};

}  // namespace CursorUtils
}  // namespace tt
