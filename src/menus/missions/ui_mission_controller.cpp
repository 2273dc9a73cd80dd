/*
 * Runs the mission board: it loads the day's entries, lists the active daily ones as buttons,
 * counts down to the reset, and opens or starts a mission. The choice is shared through the
 * generator held by RuntimeData, which the info panel and the start of a match read. Each step
 * compares the clock with timeTarget, and once that has passed the day is checked again and the
 * buttons are rebuilt. A daily entry's index must be set before its mission is opened, because it
 * selects the stage data.
 */
#include "menus/missions/ui_mission_controller.h"

#include "core/config.h"
#include "data/missions/mission_stage_info.h"
#include "data/saves/save_handler.h"
#include "data/state/runtime_data.h"
#include "engine/ui/text.h"
#include "menus/missions/dna_count.h"
#include "menus/missions/ui_mission_stage_info.h"
#include "menus/solo_match.h"
#include "menus/widgets/btn_irregular_updater.h"
#include "menus/widgets/button_space_separator.h"

namespace tt {

TT_REGISTER(UI_MissionController)

namespace {

Ref<MissionStageInfo> Generator() { return RuntimeData::Instance()->MissionGenerator(); }

}  // namespace

void UI_MissionController::OnCreate() {
    RuntimeData::Instance()->SetMissionStage(Generator());
    CheckDailyMission();
}

// A difficulty choice lasts for one visit, since enabling the board sets the index back.
void UI_MissionController::OnEnable() { missionStageInfo->ResetDifficulty(); }

void UI_MissionController::OnStart() {
    // Subscribing comes first, so the raise within UpdateTime already fills the countdown text.
    onTimeRemainingChanged.Add(this, &UI_MissionController::OnTimeRemainingChange);
    UpdateTime();
}

// The day

void UI_MissionController::CheckDailyMission() {
    const Ref<RuntimeData> runtimeData = RuntimeData::Instance();
    // The saved day has to be loaded before it can be judged as over or still running.
    SaveHandler::Instance()->LoadDaily();
    if (runtimeData->DailyMission().IsResetDue()) {
        SaveHandler::Instance()->GenerateDailyMission(/*resetDay=*/true, /*resetProgress=*/false, /*resetActive=*/false,
                                                      /*isDayReset=*/true, /*isHaveData=*/true);
        runtimeData->ValidateActiveMission(/*isDayReset=*/true);
    }
    // Read after a possible replacement, or the countdown would still aim at the day that has
    // ended.
    timeTarget = runtimeData->DailyMission().resetTarget.ToTime().value();
    InitButtonDaily();
}

void UI_MissionController::UpdateTime() {
    // The check comes first so that the subtraction below uses the new target; the old one would
    // give zero or less.
    if (Clock::Now() >= timeTarget) CheckDailyMission();
    SetTimeRemaining(static_cast<int>((timeTarget - Clock::Now()).count()));
}

void UI_MissionController::SetTimeRemaining(int seconds) {
    // Stored before the raise, so a listener that asks TimeRemaining() gets the same number.
    timeRemaining = seconds;
    onTimeRemainingChanged.Raise(seconds);
}

void UI_MissionController::OnTimeRemainingChange(int seconds) {
    // Whole days are dropped: 90061 seconds leave 3661, which is shown as 1:1:1.
    const std::chrono::hh_mm_ss time(std::chrono::seconds(seconds) % std::chrono::days(1));
    resetDailyMissionTime->text =
        fmt::format("RESET : {}:{}:{}", time.hours().count(), time.minutes().count(), time.seconds().count());
}

// The list

void UI_MissionController::InitButtonDaily() {
    ClearAllDailyButton();
    for (const Ref<ButtonSpaceSeparator>& row : btnSpaceSeparator) row->ResetParameter();

    const auto& entries = RuntimeData::Instance()->DailyMission().activedDailyMissions;
    int row = 0;
    for (int i = 0; i < std::ssize(entries); ++i) {
        const ActiveMissionType name = entries[i]->missionIndex;
        // This is a copy, so the count changed below for display does not reach the generator's
        // mission.
        Mission shown = *Generator()->MissionOf(name);
        if (shown.missionType != MissionType::Daily || !entries[i]->isActive) continue;
        // A full count belongs to a costume already won, so 30 of 30 is shown as 0, while 12 of 30
        // stays 12.
        shown.currentCollectedProgress = DnaCount::TowardsNextCostume(shown);

        // With three rows all full, row becomes 3, and the loop ends before at(3) could throw.
        if (btnSpaceSeparator.at(row)->IsFull()) ++row;
        if (row == std::ssize(btnSpaceSeparator)) break;  // A damaged save may list more than the board holds.
        // The callback copies i and name because it runs after the loop has ended. Skipped entries
        // count towards i, as a click uses it to find the entry in the full list.
        dailyBtnList.push_back(btnSpaceSeparator.at(row)->InstantiateButton(
            row, name, dailyButtonPrefab, shown, entries[i]->isCollectedToday,
            [this, i, name] { OnDailyClicked(i, name); }));
    }
}

void UI_MissionController::ClearAllDailyButton() {
    for (const Ref<Btn_IrregularUpdater>& button : dailyBtnList) DestroyNow(button->Owner());
    dailyBtnList.clear();
}

void UI_MissionController::OnDailyClicked(int entry, ActiveMissionType name) {
    // Read at the click and not when the button was built, as the flag may have changed since.
    const bool isCollected = RuntimeData::Instance()->DailyMission().activedDailyMissions.at(entry)->isCollectedToday;
    // Several entries may share the token's slot, so only the entry itself can speak for one of them.
    const bool isToken = name == ActiveMissionType::WorldDominion;
    if (isToken ? isCollected : Generator()->MissionOf(name)->isCollectedToday) return;
    Generator()->SetCurrentDailyMissionIndex(entry);
    OpenMissionByNameForDailyMission(name, isCollected);
}

// One mission

void UI_MissionController::OpenMissionByName(ActiveMissionType name) {
    Choose(name);
    // The panel returns early for a free mission, so the claimed flag passed here has no effect on
    // it.
    ShowInfo(/*isCollectedToday=*/true, /*isGeneratedLate=*/true);
}

void UI_MissionController::OpenMissionByNameForDailyMission(ActiveMissionType name, bool isCollectedToday) {
    const Ref<RuntimeData> runtimeData = RuntimeData::Instance();
    const Ref<MissionStageInfo> generator = Generator();
    Choose(name);
    if (generator->MissionOf(name)->missionType == MissionType::Free) {
        generator->GenerateMissionByMode(name);
    } else {
        const auto& entries = runtimeData->DailyMission().activedDailyMissions;
        generator->SetCurrentStageData(
            runtimeData->ConvertDailyData(*entries.at(generator->CurrentDailyMissionIndex())));
    }
    // The stage must be current in the generator by now, since both this call and the panel read
    // it from there.
    runtimeData->SetMissionStage(generator, generator->CurrentStageData());
    ShowInfo(isCollectedToday, /*isGeneratedLate=*/false);
}

void UI_MissionController::Choose(ActiveMissionType name) {
    currentMission = name;
    Generator()->SetCurrentActiveMissionType(name);
    Generator()->SetCurrentMission(name);
}

void UI_MissionController::ShowInfo(bool isCollectedToday, bool isGeneratedLate) {
    missionStageInfo->SetMissionStageInfo(currentMission, Generator(), isCollectedToday, isGeneratedLate);
    missionStageInfo->Owner()->SetActive(true);
}

void UI_MissionController::PlayMission() {
    const Ref<RuntimeData> runtimeData = RuntimeData::Instance();
    const Ref<MissionStageInfo> generator = Generator();
    // A free mission opened by name has no stage of its own yet, so one is generated before
    // CurrentStageData() is read. A daily one got its stage when it was opened.
    if (generator->MissionOf(currentMission)->missionType == MissionType::Free) {
        generator->GenerateMissionByMode(currentMission);
    }
    runtimeData->SetMissionStage(generator, generator->CurrentStageData());
    SoloMatch::StartWithPick(*generator->CurrentStageData());
}

void UI_MissionController::Check(Problems& problems) const {
    problems.Require(dailyButtonPrefab && dailyButtonPrefab->Get<Btn_IrregularUpdater>(),
                     "dailyButtonPrefab needs a Btn_IrregularUpdater");
    // Capacity is the number of rows times the buttons in each, so a higher daily limit may need
    // another row.
    problems.Require(std::ssize(btnSpaceSeparator) * ButtonSpaceSeparator::MAX >= Config::MAX_DAILY_MISSION_ACTIVE,
                     "needs rows for {} daily missions", Config::MAX_DAILY_MISSION_ACTIVE);
}

}  // namespace tt
