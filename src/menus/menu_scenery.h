#pragma once

#include "engine/core.h"

namespace tt {

/// Drifts on real time while it is told to.
class UnscaleTimeTransformMovement : public Component {
public:
    bool IsMoving = false;

    void SetIsMoving(bool moving) { IsMoving = moving; }

protected:
    void OnFrame() override;

private:
    Vec2 _moveDirection;
    float _moveSpeed = 1;  ///< Units per second.

    TT_DESCRIBE(UnscaleTimeTransformMovement, Component, IsMoving, _moveDirection, _moveSpeed, SetIsMoving)
};

/// Takes the clip events of something that flies by in the background.
class HangarDrone : public Component {
public:
    void DisableDrone() { Owner()->Parent()->SetActive(false); }
    // A clip may raise these too; in the menu they mean nothing.
    void SFX() {}
    void PartEnabled() {}

    TT_DESCRIBE(HangarDrone, Component, DisableDrone, SFX, PartEnabled)
};

}  // namespace tt
