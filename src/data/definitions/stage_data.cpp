/*
 * Checks that a stage has sections, that none is empty and that spawners have enemy kinds to draw
 * from, then applies the stage rules.
 */
#include "data/definitions/stage_data.h"

#include "stage/stage_rules.h"

namespace tt {

TT_REGISTER(StageData)

void StageData::Check(Problems& problems) const {
    problems.Require(!sections.empty(), "needs a section");
    for (const Ref<SectionData>& section : sections) {
        problems.Require(section.WasSet(), "a section is empty");
        if (section && section->UseSpawner()) problems.Require(!enemyTypes.empty(), "spawners need enemyTypes");
    }
    CheckStageRules(*this, problems);
}

}  // namespace tt
