#pragma once

#include "core/config.h"
#include "data/missions/mission_tables.h"

/// A mission keeps the DNA of one costume at a time, and a full count stays with it when that costume has been won.
namespace tt::DnaCount {

inline int TowardsNextCostume(const Mission& mission) {
    return mission.currentCollectedProgress < mission.maxCollectedProgress ? mission.currentCollectedProgress : 0;
}

/// Over all costumes, just after a gain. A multiple of the limit belongs to the costume that it has won.
inline int CurrentProgress(const Shared<Mission>& mission) {
    if (!mission) return 0;
    const int count = mission->currentCollectedProgress;
    const int earlierCostumes = mission->unlockedCostumeIndex - (count % Config::REWARD_LIMIT == 0 ? 1 : 0);
    return count + earlierCostumes * Config::REWARD_LIMIT;
}

}  // namespace tt::DnaCount
