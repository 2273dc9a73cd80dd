#pragma once

#include "engine/core.h"

namespace tt {

/// An entry of the versus arena screens.
class VersusArenaInfo : public Asset {
public:
    int arenaIndex = 0;  ///< A BGArena.
    int stageIndex = 0;
    std::string arenaName;
    std::string stageName;

    void Check(Problems& problems) const override;

    TT_DESCRIBE(VersusArenaInfo, Asset, arenaIndex, stageIndex, arenaName, stageName)
};

/// Every arena has two versus stages. The saves keep room for this many.
inline constexpr int kVersusStageCount = 16;

/// Arenas come in blocks of four: first the block's first stages, then its second ones.
constexpr int FirstVersusStageOf(int arena) { return arena / 4 * 8 + arena % 4; }
constexpr bool IsVersusStageOf(int arena, int stage) {
    return stage == FirstVersusStageOf(arena) || stage == FirstVersusStageOf(arena) + 4;
}

}  // namespace tt
