#pragma once

#include "engine/core.h"

namespace tt {

/// Marks a unit as one to defeat or one to protect. Each of its objects is optional.
class OutlineHPBar : public Component {
public:
    void ActivateOutlineTarget() { ShowOutline(true); }
    void ActivateOutlineProtect() { ShowOutline(false); }
    void SetMaskIndoor(bool isActive);

private:
    void ShowOutline(bool isTarget);

    Ref<Object> outlineTarget;
    Ref<Object> outlineProtect;
    Ref<Object> maskIndoor;

    TT_DESCRIBE(OutlineHPBar, Component, outlineTarget, outlineProtect, maskIndoor)
};

}  // namespace tt
