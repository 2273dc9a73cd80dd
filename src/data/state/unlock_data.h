#pragma once

#include "core/game_types.h"
#include "engine/content/type_info.h"

#include <algorithm>
#include <vector>

namespace tt {

/// A mode or a campaign is open once all of its flags are set.
inline bool AreAllSet(const std::vector<bool>& flags) { return std::ranges::count(flags, false) == 0; }

struct UnlockModeData {
    GameMode gameMode{};
    std::vector<bool> unlock;

    TT_RECORD(UnlockModeData, gameMode, unlock)
};

struct UnlockCampaignData {
    CampaignType campaignType{};
    std::vector<bool> unlock;

    TT_RECORD(UnlockCampaignData, campaignType, unlock)
};

}  // namespace tt
