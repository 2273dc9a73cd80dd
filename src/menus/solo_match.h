#pragma once

#include "data/definitions/characters.h"
#include "data/definitions/stage_data.h"

/// The way from the menu into a tutorial, a campaign stage or a mission.
namespace tt::SoloMatch {

/// Starts it with that fighter. The stage must be RuntimeData's current one by now.
void Start(const StageData& stage, const Characters& character, int costume);
/// The same with the player's pick. While that is locked it does nothing, and answers false.
bool StartWithPick(const StageData& stage);

}  // namespace tt::SoloMatch
