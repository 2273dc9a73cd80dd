/*
 * Describes one match as content: its mode, difficulty and arena, the enemy kinds for its
 * spawners, and the sections that make it up.
 */
#pragma once

#include "data/definitions/section_data.h"

namespace tt {

/// One playable match.
class StageData : public Asset {
public:
    bool playTutorial = false;
    bool canGetDominatorToken = false;
    bool canGetDNA = false;
    GameMode gameMode = GameMode::Campaign;
    Difficulty difficultyCampaign = Difficulty::None;
    BGArena backgroundArena = BGArena::JungleNormal;
    std::vector<EnemyType> enemyTypes;  ///< The kinds that its spawners draw from.
    // Check wants at least one and refuses empty entries.
    std::vector<Ref<SectionData>> sections;

    void Check(Problems& problems) const override;

    TT_DESCRIBE(StageData, Asset, playTutorial, canGetDominatorToken, canGetDNA, gameMode, difficultyCampaign,
                backgroundArena, enemyTypes, sections)
};

}  // namespace tt
