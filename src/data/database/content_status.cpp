/*
 * Keeps one list of stage statuses for each campaign type and finds it by searching the entries.
 * Reading an unknown type gives an empty list, while writing one adds an entry.
 */
#include "data/database/content_status.h"

#include "core/utils/list_utils.h"

namespace tt {

TT_REGISTER(ContentStatus)

bool ContentStatus::StageStatusExist(CampaignType type) const {
    return ListUtils::FindBy(stageStatusDatas, &StageStatusData::campaignType, type) != nullptr;
}

const StageStatusList& ContentStatus::GetStageStatuseDatas(CampaignType type) const {
    static const StageStatusList kNone;
    const StageStatusData* entry = ListUtils::FindBy(stageStatusDatas, &StageStatusData::campaignType, type);
    return entry ? entry->stageStatuses : kNone;
}

void ContentStatus::SetStageStatuseDatas(StageStatusList stageStatuses, CampaignType type) {
    // Adds an empty entry if there is none, so the lookup on the next line cannot return null.
    if (!StageStatusExist(type)) stageStatusDatas.push_back({{}, type, {}});
    ListUtils::FindBy(stageStatusDatas, &StageStatusData::campaignType, type)->stageStatuses = std::move(stageStatuses);
}

void ContentStatus::Check(Problems& problems) const {
    for (const auto& [type, name] : kEnumerators<CampaignType>) {
        problems.Require(StageStatusExist(type), "{} has no statuses", name);
        // The same indices apply to every campaign: {0, 2} requires at least three statuses in
        // each.
        for (const int index : initiallyUnlockedStages) {
            problems.Require(ListUtils::HasIndex(GetStageStatuseDatas(type), index), "{} has no stage {}", name, index);
        }
    }
}

}  // namespace tt
