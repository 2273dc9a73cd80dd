#pragma once

#include "data/definitions/stage_info.h"
#include "data/missions/mission_stage_info.h"

namespace tt {

struct CampaignStageInfo {
    CampaignType type{};
    StageList stageInfos;  ///< In play order.

    TT_RECORD(CampaignStageInfo, type, stageInfos)
};

/// The campaigns and the mission generator. It lives in a scene that comes and goes with the menu: during a match, ask
/// RuntimeData::StagesOf and RuntimeData::MissionGenerator instead.
class ContentDatabase : public Component {
public:
    Shared<std::vector<CampaignStageInfo>> campaignStageInfos = MakeShared<std::vector<CampaignStageInfo>>();
    Ref<MissionStageInfo> missionStageInfo;

    /// Empty for a campaign that it does not hold.
    const StageList& GetListCampaignStageInfo(CampaignType type) const { return StagesIn(*campaignStageInfos, type); }
    StageList GetArrayCampaignStageInfo(CampaignType type) const { return GetListCampaignStageInfo(type); }
    /// Empty references are left out.
    void SetCampaignStageInfo(const StageList& stageInfos, CampaignType type);
    /// Numbers each campaign's stages from 0.
    void InitiateStageIndex();

    static const StageList& StagesIn(const std::vector<CampaignStageInfo>& campaigns, CampaignType type);

    void Check(Problems& problems) const override;

    TT_DESCRIBE(ContentDatabase, Component, campaignStageInfos, missionStageInfo)
};

/// Hands its scene's database to RuntimeData.
class ContentDatabaseLoader : public Component {
protected:
    void OnStart() override;

private:
    Ref<ContentDatabase> contentDatabase;

    TT_DESCRIBE(ContentDatabaseLoader, Component, contentDatabase)
};

}  // namespace tt
