#pragma once

#include <vector>

#include "core/game_types.h"
#include "engine/core.h"
#include "engine/storage/clock.h"

namespace tt {

class Btn_IrregularUpdater;
class ButtonSpaceSeparator;
class Text;
class UI_MissionStageInfo;

/// Lists the day's missions, counts down to the next ones, and opens and starts daily and free missions.
class UI_MissionController : public Component {
public:
    /// The seconds until the next missions, at every step.
    Event<int> onTimeRemainingChanged;

    int TimeRemaining() const { return timeRemaining; }
    void SetTimeRemaining(int seconds);

    /// Reads the saved missions, replaces them if their day is over, and lists them.
    void CheckDailyMission();
    /// A free mission. Its stage is made up only when it is played.
    void OpenMissionByName(ActiveMissionType name);
    /// The stage is that of the generator's current daily entry.
    void OpenMissionByNameForDailyMission(ActiveMissionType name, bool isCollectedToday);
    /// Goes nowhere while the chosen costume is locked.
    void PlayMission();

    void Check(Problems& problems) const override;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnStep() override { UpdateTime(); }

private:
    void UpdateTime();
    void OnTimeRemainingChange(int seconds);
    void InitButtonDaily();
    void ClearAllDailyButton();
    void OnDailyClicked(int entry, ActiveMissionType name);
    void Choose(ActiveMissionType name);
    void ShowInfo(bool isCollectedToday, bool isGeneratedLate);

    Ref<UI_MissionStageInfo> missionStageInfo;
    Ref<Text> resetDailyMissionTime;
    Ref<Object> dailyButtonPrefab;
    std::vector<Ref<ButtonSpaceSeparator>> btnSpaceSeparator;  ///< The rows, from the top.

    std::vector<Ref<Btn_IrregularUpdater>> dailyBtnList;
    LocalTime timeTarget;
    int timeRemaining = 0;
    ActiveMissionType currentMission{};

    TT_DESCRIBE(UI_MissionController, Component, missionStageInfo, resetDailyMissionTime, dailyButtonPrefab,
                btnSpaceSeparator, onTimeRemainingChanged, OpenMissionByName, PlayMission)
};

}  // namespace tt
