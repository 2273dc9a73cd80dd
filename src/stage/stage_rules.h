#pragma once

namespace tt {

class Problems;
class StageData;

/// What the builder, the nests and the objectives need of a stage's content.
void CheckStageRules(const StageData& stage, Problems& problems);

}  // namespace tt
