#pragma once

#include "engine/core.h"

/// Steps shared by everything that puts a fighter on the stage or leads it across.
namespace tt::UnitSetup {

/// Gives the unit's AI, if it has one, the settings of the match's difficulty.
void ApplyDifficulty(Ref<Object> unit);
/// Lets the unit's AI, if it has one, look for foes far and wide or only nearby.
void SetSearching(Ref<Object> unit, bool isActivelySearching);
/// Moves the legs of a fighter that the stage is carrying. Call it on every frame.
void ShowRunning(Ref<Object> unit);

}  // namespace tt::UnitSetup
