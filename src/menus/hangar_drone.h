#pragma once

#include "engine/core.h"

namespace tt {

/// Takes the clip events of something that flies by in the background.
class HangarDrone : public Component {
public:
    void DisableDrone();
    // A clip may raise these too; in the menu they mean nothing.
    void SFX() {}
    void PartEnabled() {}

    TT_DESCRIBE(HangarDrone, Component, DisableDrone, SFX, PartEnabled)
};

}  // namespace tt
