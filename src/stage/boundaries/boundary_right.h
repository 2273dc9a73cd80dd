#pragma once

#include "engine/core.h"

namespace tt {

/// The right wall of a section that another one follows.
class BoundaryRight : public Component {
public:
    Ref<Object> door;  ///< Carries a BoundaryWall and a collider.
    Ref<Object> nextStageTrigger;

    void OpenTheDoor();

    void Check(Problems& problems) const override;

protected:
    void OnCreate() override { nextStageTrigger->SetActive(false); }

    TT_DESCRIBE(BoundaryRight, Component, door, nextStageTrigger)
};

}  // namespace tt
