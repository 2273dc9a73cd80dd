#pragma once

#include <optional>
#include <vector>

#include "core/game_types.h"
#include "engine/render/sprite.h"
#include "match/panels/end_panel.h"

namespace tt {

class Image;
class RewardProgressAnimationIcon;
class RuntimeData;
class UI_AnnounceRewardDailyMission;
class StageInfo;

/// The panel after a won stage or mission. Opening it also pays the match's token or DNA.
class UI_Win : public EndPanel {
public:
    /// The pieces of the panel that belong to one kind of match.
    struct ModeObjects {
        GameMode onGameMode = GameMode::Campaign;
        MissionType missionType = MissionType::Daily;  ///< Counts for missions only.
        std::vector<Ref<Object>> objs;

        TT_RECORD(ModeObjects, onGameMode, missionType, objs)
    };
    /// Of a group, the first entry that matches is shown.
    struct ModeGroup {
        std::vector<ModeObjects> objsMode;

        TT_RECORD(ModeGroup, objsMode)
    };

    Ref<Object> ObjBtnLargeNext() const;
    Ref<Object> ObjBtnLargeRestart() const;
    Ref<RewardProgressAnimationIcon> WinRewardProgressAnimationIcon() const { return winRewardProgressAnimationIcon; }

    void AddListener(Callback next, Callback restart, Callback characterSelection, Callback home);
    void RemoveListerner(Callback next, Callback restart, Callback characterSelection, Callback home);
    void RemoveAllListener() override;

    void OpenPanel(Ref<StageInfo> stageInfo, Ref<RuntimeData> runtimeData);
    void OpenPanel(Ref<MissionStageInfo> missionStageInfo, Ref<RuntimeData> runtimeData);
    void DeActiveAllUI();
    /// Shows a video that is worth one more step of the daily mission.
    void OpenAds();

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    void ShowModeObjects(GameMode mode, std::optional<MissionType> missionType = {});
    void GetReward();
    void StopWaitingForReward();

    Ref<Image> iconBanner;
    std::vector<Sprite> spritesBanner;  ///< By MissionType.
    Ref<Button> btnLargeNext;
    Ref<Button> btnLargeRestart;
    Ref<UI_AnnounceRewardDailyMission> uiAnnounceRewardDailyMission;
    Ref<RewardProgressAnimationIcon> winRewardProgressAnimationIcon;
    std::vector<ModeGroup> objsMid;

    Callback nextCallback;

    TT_DESCRIBE(UI_Win, EndPanel, iconBanner, spritesBanner, btnLargeNext, btnLargeRestart,
                uiAnnounceRewardDailyMission, winRewardProgressAnimationIcon, objsMid)
};

}  // namespace tt
