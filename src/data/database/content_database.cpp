/*
 * Looks up, replaces and numbers the stages of each campaign, and passes the finished database to
 * RuntimeData when the loader starts. Lookups go by campaign type, and an unknown type yields an
 * empty list or changes nothing.
 */
#include "data/database/content_database.h"

#include "core/utils/list_utils.h"
#include "data/database/campaign_rules.h"
#include "data/state/runtime_data.h"

namespace tt {

TT_REGISTER(ContentDatabase)
TT_REGISTER(ContentDatabaseLoader)

const StageList& ContentDatabase::StagesIn(const std::vector<CampaignStageInfo>& campaigns, CampaignType type) {
    // Static, because the function returns a reference that must outlive the call.
    static const StageList kNone;
    const CampaignStageInfo* campaign = ListUtils::FindBy(campaigns, &CampaignStageInfo::type, type);
    return campaign ? campaign->stageInfos : kNone;
}

void ContentDatabase::SetCampaignStageInfo(const StageList& stageInfos, CampaignType type) {
    for (CampaignStageInfo& campaign : *campaignStageInfos) {
        if (campaign.type == type) campaign.stageInfos = ArrayUtils::ToList(stageInfos);
    }
}

void ContentDatabase::InitiateStageIndex() {
    for (const CampaignStageInfo& campaign : *campaignStageInfos) {
        int index = 0;
        for (const Ref<StageInfo>& stage : campaign.stageInfos) stage->stageIndex = index++;
    }
}

void ContentDatabase::Check(Problems& problems) const { CheckCampaigns(*this, problems); }

void ContentDatabaseLoader::OnStart() {
    // The numbering comes first, so RuntimeData receives stages that already know their index. The
    // reference must be set before the values are drawn from it.
    contentDatabase->InitiateStageIndex();
    const Ref<RuntimeData> runtime = RuntimeData::Instance();
    runtime->contentDatabase = contentDatabase;
    runtime->SetValuesFromContentDatabase();
}

}  // namespace tt
