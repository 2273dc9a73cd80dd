#pragma once

#include "data/definitions/stage_data.h"

namespace tt {

/// All that a stage's data scene holds. It hands the data to RuntimeData and goes.
class StageDataAddressable : public Component {
public:
    Ref<StageData> stageData;

    /// What the scene of that name would hand over, without loading it into the world. Empty if there is none.
    static Ref<StageData> DataOf(const std::string& scene);

    void Check(Problems& problems) const override;

protected:
    void OnStart() override;

    TT_DESCRIBE(StageDataAddressable, Component, stageData)
};

}  // namespace tt
