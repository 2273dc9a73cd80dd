#pragma once

#include "data/definitions/stage_data.h"

namespace tt {

/// All that a stage's data scene holds. It hands the data to RuntimeData and goes.
class StageDataAddressable : public Component {
public:
    Ref<StageData> stageData;

    void Check(Problems& problems) const override;

protected:
    void OnStart() override;

    TT_DESCRIBE(StageDataAddressable, Component, stageData)
};

}  // namespace tt
