#pragma once

#include <vector>

#include "core/game_types.h"
#include "menus/campaign/ui_stage_info.h"

namespace tt {

class DifficultySelection;
class MissionStageInfo;
struct Mission;

struct DNAProgress {
    Ref<Object> obj;
    Ref<Text> textProgress;

    TT_RECORD(DNAProgress, obj, textProgress)
};

/// What a mission holds: a daily one's sections and reward, or what a free one may bring and how hard it is to be.
class UI_MissionStageInfo : public UI_StageInfo {
public:
    /// `isGeneratedLate`: there is no stage yet, only the modes that it will be made from.
    void SetMissionStageInfo(ActiveMissionType index, Ref<MissionStageInfo> info, bool isCollectedToday,
                             bool isGeneratedLate);
    void ResetDifficulty();
    void UpdateCurrentDnaCollected(std::string_view text);
    void OnTimeRemainingChange(int seconds);

private:
    void GenerateLateObjectiveInfo(ObjectiveModeType mode, const MissionStageInfo& info);
    void ShowDnaReward(const Mission& mission);
    void ShowTokenReward();
    void CheckDailyMissionClaim(bool isCollectedToday);

    DNAProgress dnaProgress;
    Ref<Object> possibleObjectivePrefab;
    Ref<DifficultySelection> difficultySelection;
    Ref<Object> objPossibleObjective;
    Ref<Object> trfPossibleObjective;
    Ref<Object> objPlay;
    Ref<Text> resetDailyMissionTime;
    Ref<Object> objWarn;  ///< Says that the token is held already.
    Sprite tokenSprite;
    std::vector<Ref<UI_StageObjective>> _uiStageMissionObjective;

    TT_DESCRIBE(UI_MissionStageInfo, UI_StageInfo, dnaProgress, possibleObjectivePrefab, difficultySelection,
                objPossibleObjective, trfPossibleObjective, objPlay, resetDailyMissionTime, objWarn, tokenSprite,
                UpdateCurrentDnaCollected, OnTimeRemainingChange)
};

}  // namespace tt
