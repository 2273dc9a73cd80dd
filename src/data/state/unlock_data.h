#pragma once

#include "core/game_types.h"
#include "engine/content/type_info.h"

#include <algorithm>
#include <vector>

namespace tt {

// The stages, from 0, that open Mission mode and the next campaign. Old saves are migrated before the content database
// has come, so content cannot move them.
inline constexpr int kMissionGateStage = 1;
inline constexpr int kCampaignGateStage = 2;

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
