/*
 * Leads a match through its sections. OnStart shows the first and sets off a chain of delayed
 * steps that bring in the director, the tutorial and the first objective. NextStageUnlock moves
 * currentStage on and opens the exit, or ends the match after the last section. NextStageTrigger
 * then starts the walk, OnFrame moves the hero, and MovingStageDone drops the old section and
 * starts the new. During the walk currentStage therefore already names the section ahead.
 */
#include "stage/level.h"

#include "characters/fighters/character_direction_locker.h"
#include "characters/fighters/character_main_controller.h"
#include "characters/fighters/character_movement.h"
#include "characters/units/stats.h"
#include "characters/units/unit_base.h"
#include "core/config.h"
#include "core/utils/list_utils.h"
#include "data/definitions/stage_data.h"
#include "data/state/runtime_data.h"
#include "engine/physics/collider.h"
#include "match/camera/camera_behavior.h"
#include "match/game_manager.h"
#include "match/hud/health/hud_hp_bar.h"
#include "match/hud/hud_arena.h"
#include "match/hud/objectives/hud_objectives.h"
#include "services/audio/bgm_manager.h"
#include "stage/boundaries/boundary_right.h"
#include "stage/chunk_data.h"
#include "stage/objectives/specified_unit.h"
#include "stage/objectives/win_objective.h"
#include "stage/section_base.h"
#include "stage/spawning/spawner_controller.h"
#include "stage/spawning/unit_setup.h"
#include "stage/stage_generator.h"

#include <array>

namespace tt {
namespace {

// The opening of a match, each step counted from the one before. The director must be current before the first
// fighter registers, at 0.15 s.
constexpr float kDirectorDelay = 0.1f;
// Counted from OnStart, the steps fall at 0.1, 0.6 and 1.6 seconds.
constexpr float kTutorialDelay = 0.5f;
constexpr float kIntroDelay = 1;

constexpr float kArrivalDistance = 1;
constexpr float kNoCameraLimit = 1000;

std::array<Ref<Object>, 2> Players() {
    const GameManager& match = *GameManager::Instance();
    return {match.firstPlayer, match.secondPlayer};
}

// Marks the match and each present player alike, so that the start and the end of the walk use one
// switch.
void SetInTransition(bool isInTransition) {
    GameManager::Instance()->isGameInTransition = isInTransition;
    for (const Ref<Object>& player : Players()) {
        if (player) player->Get<CharacterMainController>()->isSimulated = isInTransition;
    }
}

// Opens the camera's horizontal limits for the walk; without a tagged camera on a rig nothing
// changes.
void FreeMainCamera() {
    const Ref<Object> tagged = Scenes::FindWithTag(Config::MAIN_CAMERA);
    const Ref<CameraBehavior> rig = tagged ? tagged->GetInParent<CameraBehavior>() : nullptr;
    if (!rig) return;
    rig->minXLimit = -kNoCameraLimit;
    rig->maxXLimit = kNoCameraLimit;
}

// Only the first named unit decides, and one without Stats is no boss.
bool IsBossFight(const Objective& objective) {
    if (!objective.unitSpecified || objective.unitSpecified->specifiedUnits.empty()) return false;
    const Ref<Object> target = objective.unitSpecified->specifiedUnits.front();
    return target && target->Get<Stats>() && target->Get<UnitBase>()->type == UnitType::Boss;
}

}  // namespace

TT_REGISTER(Level)

Ref<Object> Level::CurrentSection() const {
    // Null once the last section is won, because currentStage then equals the number of stages.
    return ListUtils::HasIndex(stages, currentStage) ? stages[currentStage] : nullptr;
}

Ref<SpawnerController> Level::DirectorOf(int section) const { return stages.at(section)->Get<SpawnerController>(); }

void Level::OnStart() {
    totalStage = static_cast<int>(stages.size());
    currentStage = 0;
    for (int i = 0; i < totalStage; ++i) {
        stages[i]->SetActive(i == 0);
        stageBoundaries.at(i)->SetActive(i == 0);
    }
    DirectorOf(0)->SetActive(true);
    CallAfter(kDirectorDelay, "DelayRegist", [this] { DelayRegist(); });
}

void Level::DelayRegist() {
    StageGenerator::Instance()->SetCurrentSpawnController(DirectorOf(currentStage));
    HUD_Objectives::Instance()->InitializeUnit(0);
    CheckBGMVersus();
    CallAfter(kTutorialDelay, "DelayTutorial", [this] { DelayTutorial(); });
}

void Level::DelayTutorial() {
    const RuntimeData& runtime = *RuntimeData::Instance();
    HUD_Objectives& hud = *HUD_Objectives::Instance();
    if (runtime.IsPlayingTutorial() && !hud.flagPanelTutorial) {
        hud.isDoingTutorial = true;
        hud.panelTutorial->SetActive(true);
        if (!runtime.isMultiplayerVersus) GameManager::Instance()->uiController->SetActive(true);
    }
    // Runs with or without a tutorial, so the first objective is registered either way.
    CallAfter(kIntroDelay, "DelayMission", [this] { DelayMission(); });
}

void Level::DelayMission() {
    HUD_Objectives::Instance()->StageRegister(0);
    SetTargetLockInitialState();
}

void Level::CheckBGMVersus() {
    const Ref<BGMManager> music = BGMManager::Instance();
    if (!music) return;
    const std::vector<Shared<Objective>>& goals = CurrentSection()->Get<WinObjective>()->objectives;
    // The first objective alone picks the music: a line to cross comes before a boss, and anything
    // else, even an empty list, gets the campaign track.
    if (!goals.empty() && goals.front()->condition == ObjectiveCondition::GoAcrossLine) {
        music->PlaySpecialOnSection();
    } else if (!goals.empty() && IsBossFight(*goals.front())) {
        music->PlayVersusOnSection();
    } else {
        music->PlayCampaignOnSection();
    }
}

void Level::SetTargetLockInitialState() {
    const Ref<RuntimeData> runtime = RuntimeData::Instance();
    if (!runtime || !StageGenerator::Instance()) return;
    const StageData& stage = *runtime->CurrentStageData();
    // A versus match is settled by the first test, so its section list is not read.
    const bool isDuel =
        stage.gameMode == GameMode::Versus || stage.sections.at(currentStage)->info.type == ObjectiveContentType::sDuel;
    for (const Ref<Object>& player : Players()) {
        if (!player) continue;
        if (const Ref<CharacterDirectionLocker> locker = player->Get<CharacterDirectionLocker>()) {
            locker->ToggleLock(isDuel);
        }
    }
}

void Level::NextStageUnlock() {
    // The old index is kept in won. With three sections, winning index 2 makes currentStage 3,
    // which ends the match before an index is looked up.
    const int won = currentStage++;
    if (currentStage >= totalStage) return GameManager::Instance()->GameOver(true);

    // The new director becomes current now, but is not switched on here until the walk has ended.
    StageGenerator::Instance()->SetCurrentSpawnController(DirectorOf(currentStage));
    DirectorOf(won)->SetActive(false);
    nextStageTrigger.at(won)->SetActive(true);
    stageExitDoor.at(won)->GetInParent<BoundaryRight>()->OpenTheDoor();
}

void Level::NextStageTrigger() {
    // Expects NextStageUnlock to have advanced currentStage, so this shows the section ahead while
    // the old one still stands.
    CurrentSection()->SetActive(true);
    SetInTransition(true);
    FreeMainCamera();

    HUD_Arena& hud = *HUD_Arena::Instance();
    hud.enemyHpBar.at(0)->ResetUIBarAll();
    HUD_Objectives::Instance()->InitializeUnit(currentStage);
    hud.canvasMain->SetActive(false);
    movingStage = true;
}

void Level::OnFrame() {
    if (!movingStage) return;
    const Ref<Object> hero = GameManager::Instance()->firstPlayer;
    const CharacterMainController& hub = *hero->Get<CharacterMainController>();
    // Stragglers must not block the way.
    hub.unitCollider->SetEnabled(false);
    hero->Translate({hub.move->UsedMoveSpeed() * Time::Delta(), 0, 0});
    UnitSetup::ShowRunning(hero);

    const Ref<Object> firstChunk = CurrentSection()->Get<SectionBase>()->platform->Child(0);
    const float finishX = firstChunk->Get<ChunkData>()->playerMoveSectionFinishPoint->Position().x;
    // With a finish at x = 50 the walk goes on up to 49 and ends on the first frame beyond it.
    if (hero->Position().x <= finishX - kArrivalDistance) return;
    hub.unitCollider->SetEnabled(true);
    MovingStageDone();
}

void Level::MovingStageDone() {
    HUD_Arena::Instance()->canvasMain->SetActive(true);
    // The old section is kept until here because the hero walks out of it.
    Destroy(stages.at(currentStage - 1));
    stageBoundaries.at(currentStage)->SetActive(true);
    isStageComplete = false;
    movingStage = false;
    SetInTransition(false);

    HUD_Objectives::Instance()->StageRegister(currentStage);
    CheckBGMVersus();
    SetTargetLockInitialState();
    // Switched on last, so that the director starts with the objectives registered and the
    // transition over.
    DirectorOf(currentStage)->SetActive(true);
}

}  // namespace tt
