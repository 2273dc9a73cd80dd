/*
 * Answers questions about the running match by looking up the singleton behind each one at the
 * moment of the call. Nothing is cached here, so an answer holds only for the time of asking. When
 * a singleton is absent, the yes-or-no questions answer false, the layout falls back to
 * LandscapeNormal and the current section is null.
 */
#include "match/match_state.h"

#include "data/definitions/stage_data.h"
#include "data/state/runtime_data.h"
#include "match/game_manager.h"
#include "match/pause_manager.h"
#include "match/revive_system.h"
#include "stage/level.h"
#include "stage/stage_generator.h"

namespace tt::Match {

bool IsVersus() {
    const Ref<RuntimeData> runtime = RuntimeData::Instance();
    return runtime && runtime->isMultiplayerVersus;
}

ScreenType Layout() {
    const Ref<RuntimeData> runtime = RuntimeData::Instance();
    return runtime ? runtime->GetScreenType() : ScreenType::LandscapeNormal;
}

bool IsOver() {
    const Ref<GameManager> match = GameManager::Instance();
    return match && match->isGameOver;
}

bool IsPaused() {
    const Ref<PauseManager> pause = PauseManager::Instance();
    return pause && pause->IsGamePaused();
}

bool IsReviveOnOffer() {
    const Ref<ReviveSystem> revives = ReviveSystem::Instance();
    return revives && revives->isRevivingTime;
}

bool IsDuoDuel() {
    const Ref<StageGenerator> builder = StageGenerator::Instance();
    return builder && builder->stageData->sections.at(0)->info.type == ObjectiveContentType::duoDuel;
}

Ref<SectionData> CurrentSection() {
    const Ref<RuntimeData> runtime = RuntimeData::Instance();
    const Ref<Level> level = Level::Instance();
    if (!runtime || !runtime->CurrentStageData() || !level) return nullptr;
    const auto& sections = runtime->CurrentStageData()->sections;
    // currentStage is an index: with 3 sections, 2 gives the last one and 3 gives null.
    return level->currentStage < std::ssize(sections) ? sections[level->currentStage] : nullptr;
}

}  // namespace tt::Match
