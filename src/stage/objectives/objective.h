#pragma once

#include "core/game_types.h"
#include "engine/core.h"

namespace tt {

class SpecifiedUnit;

/// One thing that wins or loses a section. A stage's data and the section's judges share the same record.
struct Objective {
    ObjectiveModeType objectiveName = ObjectiveModeType::Hunt;
    ObjectiveCondition condition = ObjectiveCondition::Time;
    float time = 0;  ///< Seconds.
    int unitCount = 0;
    Ref<SpecifiedUnit> unitSpecified;  ///< Linked when the section's units are placed.
    Vec3 goToPosition;

    TT_RECORD(Objective, objectiveName, condition, time, unitCount, goToPosition)
};

}  // namespace tt
