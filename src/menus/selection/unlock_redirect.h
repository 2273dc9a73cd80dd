#pragma once

#include "core/game_types.h"
#include "data/definitions/characters.h"
#include "engine/core.h"

namespace tt {

/// Takes the player to where a costume is earned: the missions, that screen of its campaign, or the campaign cards
/// while the campaign is itself locked.
void RedirectToUnlock(const CharacterUnlockStage& rule, CampaignPanelType campaignScreen);

}  // namespace tt
