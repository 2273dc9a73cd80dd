#pragma once

#include "engine/base/shared.h"
#include "engine/content/type_info.h"

#include <vector>

namespace tt {

/// How far the player has come with one campaign stage.
struct StageStatus {
    bool hasDone = false;
    bool isUnlocked = false;

    TT_RECORD(StageStatus, hasDone, isUnlocked)
};

/// A campaign's statuses in stage order.
using StageStatusList = std::vector<Shared<StageStatus>>;

}  // namespace tt
