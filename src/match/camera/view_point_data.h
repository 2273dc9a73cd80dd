#pragma once

#include "engine/core.h"

namespace tt {

/// On the object that cameras follow for a unit: how much they show, and where the lock-on marker sits.
class ViewPointData : public Component {
public:
    /// Half the height of the view, in world units.
    float ViewSize() const { return _viewSize; }
    void SetViewSize(float size) { _viewSize = size; }
    float SplitViewSize() const { return _viewSize * kSplitZoomOut; }
    /// This object, unless content names another.
    Ref<Object> BodyViewPoint() const { return _bodyViewPoint ? _bodyViewPoint : Owner(); }
    /// In world units.
    Vec2 BodyViewSize() const { return _bodyViewSize * glm::abs(Vec2(Owner()->Scale())); }

private:
    static constexpr float kSplitZoomOut = 1.25f;

    float _viewSize = 10;
    Ref<Object> _bodyViewPoint;
    Vec2 _bodyViewSize{4, 4};

    TT_DESCRIBE(ViewPointData, Component, _viewSize, _bodyViewPoint, _bodyViewSize)
};

}  // namespace tt
