#include "stage/objectives/lose_objective.h"

#include "characters/units/unit_base.h"
#include "data/state/runtime_data.h"
#include "match/game_manager.h"
#include "match/match_state.h"
#include "stage/level.h"
#include "stage/objectives/specified_unit.h"
#include "stage/objectives/war_cumulatif_hp.h"
#include "stage/objectives/win_objective.h"
#include "stage/props/destroyable_object_counter.h"

namespace tt {
namespace {

/// What a unit's death takes from the player's war pool.
float AllyValue(Ref<Object> object) {
    const Ref<UnitBase> unit = object->Get<UnitBase>();
    if (!unit) return 0;
    return unit->type == UnitType::Elite ? 3 : unit->type == UnitType::Mob ? 1 : 0;
}

}  // namespace

TT_REGISTER(LoseObjective)

Ref<LoseObjective> LoseObjective::Instance() { return World::Local<Ref<LoseObjective>>(); }

void LoseObjective::OnEnable() { World::Local<Ref<LoseObjective>>() = this; }

void LoseObjective::OnStart() {
    GameObjective::OnStart();
    RuntimeData& runtime = *RuntimeData::Instance();
    runtime.OnMobAlliesUnRegistered.Add(this, &LoseObjective::Ally_OnUnRegistered);
    runtime.OnPlayerUnRegistered.Add(this, &LoseObjective::CountLoss);
    if (const Ref<DestroyableObjectCounter> counter = DestroyableObjectCounter::Instance()) {
        counter->OnUnRegistered.Add(this, &LoseObjective::CountLoss);
    }
}

void LoseObjective::Ally_OnUnRegistered(Ref<Object> unit) {
    // An ally without Stats::isNotCountAsEnemy is counted again by the shared check; stages are tuned to that.
    if (remainingUnits > 0) --remainingUnits;
    CountLoss(unit);
}

void LoseObjective::CountLoss(Ref<Object> item) {
    if (playerWarHp) playerWarHp->DecreaseHP(AllyValue(item));
    CheckUnRegisteredUnit(item);
}

void LoseObjective::CheckUnRegisteredUnit(Ref<Object> item) {
    GameObjective::CheckUnRegisteredUnit(item);
    if (item == GameManager::Instance()->firstPlayer) UnitBasedObjectiveCleared.Raise(item);
}

void LoseObjective::OnFrame() {
    GameObjective::OnFrame();
    GameManager& match = *GameManager::Instance();
    if (match.isGameOver || !CheckObjectivesMet()) return;
    // The win is confirmed a moment after it is met, and a hero who falls in that moment, or in the same frame as
    // the last target, has still won.
    if (const Ref<WinObjective> win = Get<WinObjective>(); win && win->IsBeingWon()) return;
    match.GameOver(false);
}

bool LoseObjective::CheckObjectivesMet() {
    const GameManager& match = *GameManager::Instance();
    if (!match.isGameReady) return false;
    if (match.firstPlayer && !match.firstPlayer->Get<UnitBase>()->isAlive) return true;
    return !objectives.empty() && AreRecordsMet();
}

bool LoseObjective::IsMet(Objective& objective) {
    switch (objective.condition) {
        case ObjectiveCondition::Time: return !Level::Instance()->IsStageComplete() && time <= 0;
        case ObjectiveCondition::UnitCount: return remainingUnits <= 0;
        case ObjectiveCondition::SpecificUnit: return HasLostWard(objective);
        case ObjectiveCondition::War: return playerWarHp && playerWarHp->GetHP() <= 0;
        default: return false;
    }
}

bool LoseObjective::HasLostWard(Objective& objective) const {
    if (!objective.unitSpecified) {
        objective.unitSpecified = Owner()->FindChild("Specified Unit To Protect")->Get<SpecifiedUnit>();
    }
    // The partner in a fight of two against two may fall.
    if (Match::IsDuoDuel()) return false;
    return std::ssize(objective.unitSpecified->specifiedUnits) < objective.unitSpecified->count;
}

}  // namespace tt
