/*
 * Applies a width either to rctTrf itself or as a scale on another object, starting from the width
 * that OnCreate measures.
 */
#include "menus/rewards/scaller_helper.h"

#include "core/utils/ui_utils.h"

namespace tt {

TT_REGISTER(ScallerHelper)

void ScallerHelper::OnCreate() { fixWidth = rctTrf->SizeDelta().x; }

void ScallerHelper::SetFixWidth(float width) {
    if (!useOnFixWidthChanged) {
        SetDirectWidth(width);
    } else if (fixWidth > 0) {
        // The check keeps a zero width from being divided by.
        RctTrfObjActive->Owner()->SetLocalScale(Vec3(width / fixWidth));
    }
    fixWidth = width;
}

void ScallerHelper::SetDirectWidth(float width) { RectTransformUtils::SetSizeDeltaX(rctTrf, width); }

}  // namespace tt
