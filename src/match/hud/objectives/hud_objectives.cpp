/*
 * Presents a section's objective from its intro to its completion. InitializeUnit places the units
 * and keeps the lists of targets and wards, and StageRegister takes the win and lose sides and
 * starts PlayIntro, which holds the game back until the caption has been read and then opens the
 * panel. From there OnFrame writes the text of timed goals and UpdateObjectivesProgress that of
 * counted ones, both into objectiveText. StageComplete stops the clock and clears the widgets. The
 * lists must be filled before the panel opens, because its names, totals and bars come from them.
 */
#include "match/hud/objectives/hud_objectives.h"

#include "characters/fighters/character_main_controller.h"
#include "characters/units/unit_base.h"
#include "core/config.h"
#include "core/effect_pooler.h"
#include "data/definitions/character_data.h"
#include "data/definitions/stage_data.h"
#include "data/state/runtime_data.h"
#include "engine/ui/text.h"
#include "match/camera/camera_behavior.h"
#include "match/camera/multiple_camera.h"
#include "match/game_manager.h"
#include "match/hud/objectives/get_area_stage_name.h"
#include "match/hud/objectives/section_placer.h"
#include "match/hud/objectives/ui_objective_controller.h"
#include "match/hud/objectives/ui_objective_intro.h"
#include "match/hud/objectives/ui_objective_panel.h"
#include "match/hud/objectives/ui_objective_specified_unit_info.h"
#include "match/hud/screen/overlay_effect_pools.h"
#include "match/match_state.h"
#include "match/panels/tutorial_panel.h"
#include "stage/chunk_data.h"
#include "stage/level.h"
#include "stage/objectives/lose_objective.h"
#include "stage/objectives/specified_unit.h"
#include "stage/objectives/win_objective.h"
#include "stage/stage_generator.h"

namespace tt {
namespace {

// The steps of an intro, in seconds of game time. The section begins once its caption has been read: until then
// nobody moves and no clock runs, and the caption goes as the fight starts.
constexpr float kUntilTutorialPage = 0.5f;
// Counted from the tutorial page, so a caption stands for 0.5 + 1.5 = 2 seconds.
constexpr float kCaptionReading = 1.5f;
// Objects of these names are looked up among the panel's descendants; a panel without one simply
// goes without that list.
constexpr std::string_view kTargetListName = "Targets";
constexpr std::string_view kWardListName = "Wards";
constexpr float kVersusBannerSeconds = 2;

// Taken off a survival countdown, and added to the time limit of a race.
constexpr int kSecondsPerKill = 2;
constexpr float kWithdrawalEffectDrop = 3;
// Where withdrawn wards are parked.
const Vec3 kOffStage{-100, -300, 0};

std::string Gold(std::string_view words) { return fmt::format("<color=#{}>{}</color>", Config::GOLD_COLORSTR, words); }

/// Whole hours are dropped.
std::string ClockText(float seconds) {
    // Negative time reads as 00:00. 3725.9 seconds become 3725, which is 62 minutes and 5 seconds,
    // shown as 02:05.
    const int whole = FloorToInt(std::max(0.0f, seconds));
    return fmt::format("{:02}:{:02}", whole / 60 % 60, whole % 60);
}

/// Null when the side has no records.
const Objective* FirstRecord(Ref<GameObjective> side) {
    // The pointer borrows from the side's own list, so use it at once and do not store it.
    return side && !side->objectives.empty() ? &*side->objectives.front() : nullptr;
}

void AdjustCountdown(GameObjective& side, int seconds) {
    // A countdown that is unset or has run out is not revived. One with 1 second left can still
    // drop to -1, which ClockText shows as 00:00.
    if (side.time <= 0) return;
    side.time += static_cast<float>(seconds);
    const auto popUp =
        EffectPoolerCanvasUI::Instance()->Generate(seconds < 0 ? "Fx Time Substraction" : "Fx Time Addition");
    // The sign is always printed: "+2 sec" or "-2 sec".
    popUp->GetInChildren<Text>()->text = fmt::format("{:+} sec", seconds);
}

}  // namespace

TT_REGISTER(HUD_Objectives)

void HUD_Objectives::OnSingletonCreate() {
    RuntimeData& runtime = *RuntimeData::Instance();
    runtime.OnScreenTypeChanged.Add(this, &HUD_Objectives::ChooseController);
    ChooseController(runtime.GetScreenType());
}

void HUD_Objectives::ChooseController(ScreenType screenType) {
    // The second controller serves the split screen, the first every other kind.
    currentUIObjectiveController = uiObjectiveControllers.at(screenType == ScreenType::LandscapeSplit ? 1 : 0);
}

void HUD_Objectives::OnFrame() {
    if (!isUsingTime || !objectiveText) return;
    // The win side comes first in gameObjective, so its clock is preferred when both sides have
    // one. With none the text shows 00:00.
    const auto timed = std::ranges::find_if(gameObjective, [](auto side) { return side && side->startTime > 0; });
    objectiveText->text = timeMessage + " " + Gold(ClockText(timed == gameObjective.end() ? 0 : (*timed)->time));
}

void HUD_Objectives::InitializeUnit(int stage) {
    // StageRegister sets the limits for later stages and leaves out stage 0, which gets them here.
    if (stage == 0) InitializeCamLimit(0);
    const SectionPlacer placer(stage);
    placer.PlacePresetUnits();
    // Kept whole as the total of the hunt: UpdateObjectivesProgress subtracts the units still
    // listed in the goal from it.
    specifiedUnitToDefeat = placer.PlaceWinObjectives();
    specifiedUnitToProtect = placer.PlaceUnitsToProtect();
}

void HUD_Objectives::InitializeCamLimit(int stage) {
    // In both pairs x is the lower limit and y the upper one.
    const Vec2 across = Level::Instance()->stagesCamPosXLimit.at(stage);
    const Vec2 upwards = Level::Instance()->stagesCamPosYLimit.at(stage);
    const Ref<ChunkData> firstChunk = StageGenerator::Instance()->chunkDatas.at(0);
    for (const CameraList& entry : MultipleCamera::Instance()->cameraLists) {
        CameraBehavior& rig = *entry.camera;
        rig.minXLimit = across.x;
        rig.maxXLimit = across.y;
        rig.minYLimit = upwards.x;
        rig.maxYLimit = upwards.y;
        // The first chunk goes with its section.
        if (!firstChunk) continue;
        rig.minOrthoSize = firstChunk->minOrthoSize;
        rig.maxOrthoSize = firstChunk->maxOrthoSize;
        // Other chunks leave the rig's objMid as it was.
        if (firstChunk->useForDuel) rig.objMid = firstChunk->objMid;
    }
}

void HUD_Objectives::StageRegister(int stage) {
    const Ref<Object> section = Level::Instance()->stages.at(stage);
    // Index 0 is the win side and index 1 the lose side, an order the rest of the code counts on.
    // Either may be null, hence FirstRecord.
    gameObjective = {section->Get<WinObjective>(), section->Get<LoseObjective>()};

    // Takes down the "NEXT" of the section before. It has to precede the test below, which may put
    // up "GO!" on the same object.
    goToNextStage->SetActive(false);
    const Objective* goal = FirstRecord(gameObjective[0]);
    if (goal && goal->condition == ObjectiveCondition::GoAcrossLine) ShowBanner("GO!");
    if (stage != 0) InitializeCamLimit(stage);
    // Keeps OnFrame from writing a clock during the intro; OpenPanel turns it on again for a timed
    // goal.
    isUsingTime = false;
    Start(PlayIntro(stage));
}

void HUD_Objectives::ShowBanner(std::string_view words) {
    goToNextStage->SetActive(true);
    goToNextStageText->text = words;
}

// Stays suspended across frames, so the stage can change under it; what it needs afterwards is
// read again after the waits.
Routine HUD_Objectives::PlayIntro(int stage) {
    GameManager::Instance()->isGameReady = false;
    Ref<Object> captions;
    // Versus banners are given their own lifetime, so only the captions are kept for hiding later.
    if (RuntimeData::Instance()->CurrentStageData()->gameMode == GameMode::Versus) {
        ShowVersusBanners();
    } else {
        captions = ShowCaptions(stage);
    }

    co_await Seconds(kUntilTutorialPage);
    ShowLastTutorialPage();
    co_await Seconds(kCaptionReading);
    // Only hidden here. The box is a child of the controller, and StageComplete destroys those.
    if (captions) captions->SetActive(false);
    GameManager::Instance()->isGameReady = true;
    // If the section was completed during the intro, its widgets are already cleared and no new
    // panel may follow.
    if (!Level::Instance()->isStageComplete) OpenPanel();
}

void HUD_Objectives::ShowVersusBanners() {
    const bool isSplit = Match::Layout() == ScreenType::LandscapeSplit;
    // The single banner is wrapped in a vector so that one loop serves both layouts.
    for (const Ref<Object>& banner :
         isSplit ? prefabUIVersusObjectiveSplitType : std::vector{prefabUIVersusObjective}) {
        Destroy(Instantiate(banner, currentUIObjectiveController->Owner()), kVersusBannerSeconds);
    }
}

// Needs a win side, whose records are counted without a test for null.
Ref<Object> HUD_Objectives::ShowCaptions(int stage) {
    const StageData& data = *StageGenerator::Instance()->stageData;
    const std::string caption = GetAreaStageName::GetAreaSectionQuest(*data.sections.at(stage), data.backgroundArena);
    const Ref<Object> box = Instantiate(objectiveIntroPrefab, currentUIObjectiveController->Owner());
    UI_ObjectiveIntro& intro = *box->GetInChildren<UI_ObjectiveIntro>();
    // One line for each win record, all with the section's caption.
    for (std::size_t line = 0; line < gameObjective[0]->objectives.size(); ++line) intro.AddIntroText(caption);
    intro.Start(intro.ShowIntroText());
    return box;
}

void HUD_Objectives::ShowLastTutorialPage() {
    // The exchange comes second, so the flag is set only while the tutorial is played. It is set
    // even if the player skipped the tutorial, and the page is not considered again.
    if (!RuntimeData::Instance()->IsPlayingTutorial() || std::exchange(flagPanelTutorial, true)) return;
    TutorialPanel& tutorial = *panelTutorial->Get<TutorialPanel>();
    if (tutorial.isSkipped) return;
    isDoingTutorial = true;
    panelTutorial->SetActive(true);
    tutorial.lastStep->SetActive(true);
    tutorial.Pause();
}

void HUD_Objectives::OpenPanel() {
    const Objective* goal = FirstRecord(gameObjective[0]);
    // Without a win record, or for a goal listed as having no panel, the screen stays as it is.
    if (!goal || std::ranges::count(noPanelObjectiveNames, goal->objectiveName) > 0) return;
    const Ref<UI_ObjectivePanel> panel = currentUIObjectiveController->GetObjectivePanel(goal->objectiveName);
    if (!panel) return;

    isUsingTime = goal->condition == ObjectiveCondition::Time;
    if (isUsingTime && goal->objectiveName == ObjectiveModeType::DefendBase) timeMessage = "Defend Nest: ";
    if (isUsingTime && goal->objectiveName == ObjectiveModeType::Survive) timeMessage = "Survive: ";

    const Ref<Object> firstTarget = specifiedUnitToDefeat.empty() ? nullptr : specifiedUnitToDefeat.front();
    // The first target's name stands for the whole group. A list that is empty, or whose first
    // unit is gone, falls back to "Target".
    specifiedUnitName = firstTarget ? firstTarget->Get<UnitBase>()->unitData->unitName : "Target";
    specifiedUnitToDefeatAmount = static_cast<int>(specifiedUnitToDefeat.size());
    objectiveText = panel->ObjectiveText();
    // Must follow the assignment of objectiveText, without which it returns at once.
    UpdateObjectivesProgress();
    ListObjectiveUnits(*panel, *goal);
}

// The targets to take down or destroy each get a bar of their health, and a war the strength of the enemy's army. A
// duel's foe has the boss's bar already. Below them, the bars of those to protect.
void HUD_Objectives::ListObjectiveUnits(const UI_ObjectivePanel& panel, const Objective& goal) {
    const auto listNamed = [&](std::string_view name) {
        const Ref<Object> list = panel.Owner()->FindDescendant(name);
        return list ? list->Get<UI_ObjectiveSpecifiedUnitInfo>() : nullptr;
    };
    const auto addLiving = [](UI_ObjectiveSpecifiedUnitInfo& list, const std::vector<Ref<Object>>& units) {
        for (const Ref<Object>& unit : units) {
            // Units can die or be destroyed during the intro, and those get no bar.
            if (unit && unit->Get<UnitBase>()->isAlive) list.AddSpecifiedUnit(unit);
        }
    };

    if (const Ref<UI_ObjectiveSpecifiedUnitInfo> targets = listNamed(kTargetListName)) {
        const bool listsTargets =
            goal.objectiveName == ObjectiveModeType::TakeDown || goal.objectiveName == ObjectiveModeType::DestroyBase;
        if (goal.condition == ObjectiveCondition::War) targets->AddWarForces(gameObjective[0], true);
        if (goal.condition == ObjectiveCondition::SpecificUnit && listsTargets) {
            addLiving(*targets, specifiedUnitToDefeat);
        }
        // An empty list would leave a gap above the wards.
        targets->Owner()->SetActive(!targets->Owner()->Children().empty());
    }
    if (const Ref<UI_ObjectiveSpecifiedUnitInfo> wards = listNamed(kWardListName)) {
        addLiving(*wards, specifiedUnitToProtect);
    }
}

// Writes only counted goals. A timed one matches neither branch, and its text is left to OnFrame.
void HUD_Objectives::UpdateObjectivesProgress() {
    const Objective* goal = FirstRecord(gameObjective[0]);
    if (!goal || !objectiveText) return;

    if (goal->condition == ObjectiveCondition::SpecificUnit && goal->unitSpecified) {
        // With 5 targets placed and 3 still listed in the goal, this gives 2, shown as "Hunted:
        // 2/5".
        const auto hunted = std::ssize(specifiedUnitToDefeat) - std::ssize(goal->unitSpecified->specifiedUnits);
        objectiveText->text = fmt::format("{}\nHunted: {}/{}", specifiedUnitName, Gold(std::to_string(hunted)),
                                          specifiedUnitToDefeatAmount);
    } else if (goal->condition == ObjectiveCondition::UnitCount) {
        const GameObjective& win = *gameObjective[0];
        // 10 units at the start and 4 remaining read as 6/10.
        objectiveText->text = fmt::format("Dinos Defeated\n{}/{}",
                                          Gold(std::to_string(win.startUnit - win.remainingUnits)), win.startUnit);
    }
}

// The clock stops and objectiveText is emptied along with the widgets, so that neither OnFrame nor
// a late progress update writes to a destroyed text.
void HUD_Objectives::StageComplete() {
    isUsingTime = false;
    // "NEXT" would promise a section that a finished match does not have.
    if (!Match::IsOver()) ShowBanner("NEXT");
    for (const Ref<Object>& widget : currentUIObjectiveController->Owner()->Children()) Destroy(widget);
    objectiveText = {};
    WithdrawProtectedUnits();
}

void HUD_Objectives::WithdrawProtectedUnits() {
    for (const Ref<Object>& ward : specifiedUnitToProtect) {
        // Only living wards with a CharacterMainController leave; others, such as a building
        // without one, stay in place.
        if (!ward || !ward->Get<CharacterMainController>() || !ward->Get<UnitBase>()->isAlive) continue;
        // The effect is placed from the ward's position, so it has to come before the move.
        EffectPooler::Instance()->Generate("fx player first spawn in game",
                                           ward->Position() - Vec3(0, kWithdrawalEffectDrop, 0));
        // The ward is moved, not destroyed, so references to it stay valid.
        ward->SetPosition(kOffStage);
    }
}

// Adjusts the clock of the current section, if it is still running: survival gets shorter, a race
// gets more time. Sections of other kinds are left alone.
void HUD_Objectives::TimeAdditionOrSubstraction() {
    const Ref<Object> section = Level::Instance()->CurrentSection();
    if (!section || Level::Instance()->isStageComplete) return;
    const Ref<GameObjective> win = section->Get<WinObjective>();
    const Ref<GameObjective> lose = section->Get<LoseObjective>();
    if (!win) return;

    const auto isSurvival = [](const Shared<Objective>& record) {
        return record->condition == ObjectiveCondition::Time && record->objectiveName == ObjectiveModeType::Survive;
    };
    const auto isRace = [](const Shared<Objective>& record) {
        return record->condition == ObjectiveCondition::GoToPosition;
    };
    // Here the clock is on the win side and running out is the goal, so 30 seconds become 28.
    if (std::ranges::any_of(win->objectives, isSurvival)) AdjustCountdown(*win, -kSecondsPerKill);
    // In a race the clock belongs to the lose side, so 30 seconds become 32. Without a lose side
    // there is no limit to extend.
    if (!lose || std::ranges::none_of(win->objectives, isRace)) return;
    for (const Shared<Objective>& record : lose->objectives) {
        if (record->condition == ObjectiveCondition::Time) AdjustCountdown(*lose, kSecondsPerKill);
    }
}

void HUD_Objectives::Check(Problems& problems) const {
    // ChooseController picks index 0 or 1 and nothing else.
    problems.Require(uiObjectiveControllers.size() == 2, "uiObjectiveControllers needs one for each kind of screen");
    // ShowLastTutorialPage uses both without testing them.
    problems.Require(panelTutorial && panelTutorial->Get<TutorialPanel>(), "panelTutorial needs a TutorialPanel");
}

}  // namespace tt
