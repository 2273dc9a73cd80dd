#pragma once

#include "core/game_types.h"

namespace tt::ProgressUtils {

bool CheckUnlockCampaign(CampaignType type);
bool CheckUnlockMode(GameMode mode);
/// The percentage of the campaign's stages that are done, rounded down.
int CalculateProgress(CampaignType type);
/// The percentage that the campaign's length plus `offset` stages would be.
int GetCalculationProgress(CampaignType type, int offset);

}  // namespace tt::ProgressUtils
