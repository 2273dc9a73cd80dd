#pragma once

#include <functional>
#include <vector>

#include "engine/core.h"

namespace tt {

class Camera;
class Canvas;
class Rect;

/// A target and its arrow.
struct Indicator {
    Ref<Object> target;
    Ref<Object> indicatorUI;
    Ref<Rect> rectTransform;
};

/// Pins arrows to the edge of the screen for the units that are out of sight.
class OutScreenIndicator : public Component {
public:
    /// The kinds are "Enemy", "Defeat" and "Protect".
    void AddTarget(Ref<Object> targetObject, std::string_view targetType);
    void RemoveTarget(Ref<Object> targetObject);

    void Check(Problems& problems) const override;

protected:
    void OnFrame() override;

private:
    Ref<Object> InstantiateIndicators(std::string_view targetType, Ref<Object> target);
    void RemoveWhere(const std::function<bool(const Indicator&)>& isDone);
    void Place(const Indicator& indicator) const;
    /// Turns the arrow to its target, and gives its place on the screen.
    Vec2 AimFromEdge(const Indicator& indicator) const;
    void ScreenOverlayUpdatePosition(const Indicator& indicator) const;
    void ScreenCameraUpdatePosition(const Indicator& indicator) const;

    Ref<Canvas> mainCanvas;
    Ref<Object> rctTrfCanvas;  ///< The parent of the arrows, as large as the canvas.
    Ref<Camera> activeCamera;
    std::vector<Ref<Object>> indicatorPrefab;  ///< By kind; they point up.
    Vec2 offset;

    std::vector<Indicator> targetIndicators;

    TT_DESCRIBE(OutScreenIndicator, Component, mainCanvas, rctTrfCanvas, activeCamera, indicatorPrefab, offset)
};

/// Marks an arrow.
class IndicatorBehavior : public Component {
    TT_DESCRIBE(IndicatorBehavior, Component)
};

}  // namespace tt
