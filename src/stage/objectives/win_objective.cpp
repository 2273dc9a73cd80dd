/*
 * Decides when a section is won and carries out the finish. Enemy deaths and lost objects arrive
 * as events and update the war pool, the unit count or the target list. IsFinishDue weighs the
 * records on each frame, and a due win starts Finish, which waits briefly, marks the stage
 * complete, opens the way on and turns this component off.
 */
#include "stage/objectives/win_objective.h"

#include "characters/units/unit_base.h"
#include "data/state/runtime_data.h"
#include "match/game_manager.h"
#include "match/hud/objectives/hud_objectives.h"
#include "match/match_state.h"
#include "stage/boundaries/escape_line.h"
#include "stage/boundaries/escape_point.h"
#include "stage/level.h"
#include "stage/objectives/specified_unit.h"
#include "stage/objectives/war_cumulatif_hp.h"
#include "stage/props/building.h"
#include "stage/props/destroyable_object_counter.h"

namespace tt {
namespace {

/// What a unit's death takes from the enemy's war pool.
float EnemyValue(Ref<Object> object) {
    const Ref<UnitBase> unit = object->Get<UnitBase>();
    if (!unit) return 0;
    switch (unit->type) {
        case UnitType::Boss: return 25;
        case UnitType::Elite: return 3;
        case UnitType::Mob: return 1;
        default: return 0;
    }
}

}  // namespace

TT_REGISTER(WinObjective)

void WinObjective::OnStart() {
    GameObjective::OnStart();
    if (const Ref<RuntimeData> runtime = RuntimeData::Instance()) {
        runtime->OnEnemyMobsUnRegistered.Add(this, &WinObjective::Enemy_OnUnRegistered);
        runtime->OnEnemyElitesUnRegistered.Add(this, &WinObjective::Enemy_OnUnRegistered);
        runtime->OnEnemyBossesUnRegistered.Add(this, &WinObjective::Enemy_OnUnRegistered);
    }
    if (const Ref<DestroyableObjectCounter> counter = DestroyableObjectCounter::Instance()) {
        counter->OnUnRegistered.Add(this, &WinObjective::CheckUnRegisteredUnit);
    }
}

void WinObjective::Enemy_OnUnRegistered(Ref<Object> unit) {
    // The pool is drained before the shared check, so that the check for a deciding unit already
    // counts this death. A pool of 28 is emptied by one Boss and one Elite.
    if (enemyWarHp) enemyWarHp->DecreaseHP(EnemyValue(unit));
    CheckUnRegisteredUnit(unit);
}

void WinObjective::CheckUnRegisteredUnit(Ref<Object> item) {
    // The counters must be updated first, or the loss that completes the records would not be
    // recognised as the deciding one.
    GameObjective::CheckUnRegisteredUnit(item);
    if (isLastObjective && IsFinishDue()) UnitBasedObjectiveCleared.Raise(item);
}

bool WinObjective::CheckObjectivesMet() { return GameManager::Instance()->isGameReady && AreRecordsMet(); }

bool WinObjective::IsMet(Objective& objective) {
    const bool hasHero = static_cast<bool>(GameManager::Instance()->firstPlayer);
    switch (objective.condition) {
        case ObjectiveCondition::Time: return time <= 0;
        case ObjectiveCondition::UnitCount: return remainingUnits <= 0;
        case ObjectiveCondition::SpecificUnit: return AreTargetsGone(objective);
        case ObjectiveCondition::GoToPosition:
            return hasHero && EscapePoint::Instance() && EscapePoint::Instance()->IsOnEscapePoint();
        case ObjectiveCondition::GoAcrossLine:
            return hasHero && EscapeLine::Instance() && EscapeLine::Instance()->IsOnEscapeLine();
        case ObjectiveCondition::War: return hasHero && enemyWarHp && enemyWarHp->GetHP() <= 0;
    }
    return false;
}

bool WinObjective::AreTargetsGone(Objective& objective) const {
    if (!objective.unitSpecified) {
        // The search finds at least the record being judged, which is itself a SpecificUnit record
        // in this list.
        const auto first = std::ranges::find(objectives, ObjectiveCondition::SpecificUnit,
                                             [](const Shared<Objective>& record) { return record->condition; });
        objective.unitSpecified = (*first)->unitSpecified;
    }
    // Without a holder the targets count as still standing, so the record isn't met before its
    // units are placed.
    return objective.unitSpecified && objective.unitSpecified->specifiedUnits.empty();
}

// Once the match is lost its timers read zero, and a Survive section would seem won behind the lose panel.
bool WinObjective::IsFinishDue() {
    // The records are asked only after the lost and complete tests, because asking can set off an
    // escape mark.
    return !GameManager::Instance()->isGameLost && !Level::Instance()->IsStageComplete() && CheckObjectivesMet() &&
           !Match::IsReviveOnOffer() && !_flagCoroutineFinishObjective;
}

// The flag covers the wait inside Finish, and IsFinishDue covers the time between the win being
// met and OnFrame acting on it.
bool WinObjective::IsBeingWon() { return _flagCoroutineFinishObjective || IsFinishDue(); }

void WinObjective::OnFrame() {
    GameObjective::OnFrame();
    if (IsFinishDue()) Start(Finish());
}

Routine WinObjective::Finish() {
    // Set ahead of the wait, so that OnFrame doesn't start a second Finish meanwhile.
    _flagCoroutineFinishObjective = true;
    co_await RealSeconds(0.1f);
    Level::Instance()->SetIsStageComplete(true);
    Level::Instance()->NextStageUnlock();
    HUD_Objectives::Instance()->StageComplete();
    _flagCoroutineFinishObjective = false;
    SetEnabled(false);
    ShieldProtectedBuildings();
}

void WinObjective::ShieldProtectedBuildings() const {
    const auto isDefence = [](const Shared<Objective>& goal) {
        return goal->objectiveName == ObjectiveModeType::DefendBase;
    };
    // Without a DefendBase goal nothing is shielded, and with one, only wards that are buildings
    // are.
    if (std::ranges::none_of(objectives, isDefence)) return;
    for (const Ref<Object>& ward : HUD_Objectives::Instance()->specifiedUnitToProtect) {
        if (ward && ward->Get<Building>()) ward->Get<UnitBase>()->isInvicible = true;
    }
}

}  // namespace tt
