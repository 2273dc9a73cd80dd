#pragma once

#include "core/game_types.h"

#include <string>

namespace tt {

namespace MissionUtils {

/// What players know the mode as.
std::string GetName(ObjectiveModeType objectiveType);

}  // namespace MissionUtils

namespace MultiPlayerUtils {

void ResetWhoWin();

}  // namespace MultiPlayerUtils
}  // namespace tt
