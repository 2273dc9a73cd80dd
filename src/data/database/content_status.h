#pragma once

#include "data/saves/save_records.h"
#include "engine/core.h"

namespace tt {

/// The statuses of all campaign stages, for the whole run: also before the content database has come, and after it has
/// gone. Each StageInfo shares its status with these lists.
class ContentStatus : public Component {
public:
    /// The stages of every campaign that are open at the first start.
    const std::vector<int>& InitiallyUnlockedStages() const { return initiallyUnlockedStages; }

    bool StageStatusExist(CampaignType type) const;
    /// Empty for a campaign that it does not hold.
    const StageStatusList& GetStageStatuseDatas(CampaignType type) const;
    void SetStageStatuseDatas(StageStatusList stageStatuses, CampaignType type);

    void Check(Problems& problems) const override;

private:
    std::vector<StageStatusData> stageStatusDatas;
    std::vector<int> initiallyUnlockedStages;

    TT_DESCRIBE(ContentStatus, Component, stageStatusDatas, initiallyUnlockedStages)
};

}  // namespace tt
