#pragma once

#include "engine/core.h"

namespace tt {

class Rect;

/// Fits a piece of the DNA bar to a width, by resizing it or by scaling its picture.
class ScallerHelper : public Component {
public:
    float FixWidth() const { return fixWidth; }
    void SetFixWidth(float width);
    void SetDirectWidth(float width);

protected:
    void OnCreate() override;

private:
    bool useOnFixWidthChanged = false;  ///< Scales RctTrfObjActive instead of resizing rctTrf.
    Ref<Rect> RctTrfObjActive;
    Ref<Rect> rctTrf;
    float fixWidth = 0;

    TT_DESCRIBE(ScallerHelper, Component, useOnFixWidthChanged, RctTrfObjActive, rctTrf, SetDirectWidth)
};

}  // namespace tt
