/*
 * Does the shared bookkeeping behind a section's win and lose checks. OnStart copies the goals'
 * time and unit count into running counters, OnFrame runs the clock down, and reported losses
 * lower the count. AreRecordsMet combines the answers that the derived class gives through IsMet.
 */
#include "stage/objectives/game_objective.h"

#include "characters/units/stats.h"
#include "match/game_manager.h"
#include "match/hud/objectives/hud_objectives.h"
#include "match/match_state.h"
#include "match/pause_manager.h"
#include "stage/level.h"
#include "stage/objectives/specified_unit.h"

namespace tt {

TT_REGISTER(GameObjective)

void GameObjective::OnStart() {
    for (const Shared<Objective>& objective : objectives) {
        if (objective->condition == ObjectiveCondition::Time) time = startTime = objective->time;
        if (objective->condition == ObjectiveCondition::UnitCount) remainingUnits = startUnit = objective->unitCount;
    }
}

void GameObjective::OnFrame() {
    const GameManager& match = *GameManager::Instance();
    if (match.isGameOver) {
        // An ended match drops the clock to zero, but a pending revive offer keeps the time that
        // is left.
        if (!Match::IsReviveOnOffer()) time = 0;
        return;
    }
    if (!match.isGameReady || Level::Instance()->IsStageComplete() || PauseManager::Instance()->isPaused) return;
    time = std::max(time - Time::UnscaledDelta(), 0.0f);
}

void GameObjective::CheckUnRegisteredUnit(Ref<Object> item) {
    // Only the first record is looked at for a holder of named units.
    if (!objectives.empty() && objectives.front()->condition == ObjectiveCondition::SpecificUnit) {
        if (const Ref<SpecifiedUnit> holder = objectives.front()->unitSpecified)
            std::erase(holder->specifiedUnits, item);
    }
    const Ref<Stats> stats = item->Get<Stats>();
    if (stats && !stats->isNotCountAsEnemy && remainingUnits > 0) --remainingUnits;
    HUD_Objectives::Instance()->UpdateObjectivesProgress();
}

bool GameObjective::AreRecordsMet() {
    // Every record is asked, because asking an escape mark is what sets it off.
    const auto met =
        std::ranges::count_if(objectives, [this](const Shared<Objective>& record) { return IsMet(*record); });
    // An empty list passes under And, since 0 equals 0, and fails under the other type.
    return objectiveType == ObjectiveType::And ? met == std::ssize(objectives) : met > 0;
}

}  // namespace tt
