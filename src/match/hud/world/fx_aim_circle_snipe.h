#pragma once

#include "engine/core.h"

namespace tt {

/// A sniper's circle, which searches until it is told that the aim is locked.
class FX_Aim_Circle_Snipe : public Component {
public:
    void AimLocked() { ShowLocked(true); }

protected:
    void OnEnable() override { ShowLocked(false); }

private:
    void ShowLocked(bool isLocked);

    Ref<Object> aiming;
    Ref<Object> aimLocked;

    TT_DESCRIBE(FX_Aim_Circle_Snipe, Component, aiming, aimLocked, AimLocked)
};

}  // namespace tt
