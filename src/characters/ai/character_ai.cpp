/*
 * Each frame turns what the detection boxes see into a few flags, then lets the state machine
 * choose a state by them. DetectionHandler runs before the tick, so the transitions read flags of
 * the same frame. Targets and items are looked for every frame, while the decision to attack is
 * renewed at random intervals and kept in between. The nearest foe goes into _aiTarget, from which
 * the attack decision and the search for items read it.
 */
#include "characters/ai/character_ai.h"

#include "characters/ai/ai_states.h"
#include "characters/ai/character_ai_data.h"
#include "characters/fighters/character_main_controller.h"
#include "characters/units/foes.h"
#include "characters/units/status/character_status_effect.h"
#include "characters/units/unit_base.h"
#include "core/sorters.h"
#include "core/targeting/faction_tag_filter.h"
#include "core/targeting/hit_box.h"

#include <algorithm>

namespace tt {
namespace {

/// Whether an item at one offset can be had without going past the foe at the other.
bool IsBefore(Vec3 item, Vec3 foe) {
    // Squared lengths are enough to compare distances. With the foe at (5, 0), an item at (3, 0)
    // passes, as 9 < 25 and 3 < 5, and so does one at (-3, 0) on the other side. With the foe at
    // (1, 5), an item at (2, 4) is nearer, 20 against 26, yet fails because it lies further along
    // x on the same side.
    if (dot(item, item) >= dot(foe, foe)) return false;
    return Sign(item.x) != Sign(foe.x) || std::abs(item.x) < std::abs(foe.x);
}

}  // namespace

TT_REGISTER(CharacterAI)

void CharacterAI::Check(Problems& problems) const {
    problems.Require(_aiDetectionRange && _pathfindingDetectionRange && _combatData.CombatDetectionRange(),
                     "needs `aiDetectionRange`, `pathfindingDetectionRange` and `combatData.combatDetectionRange`");
}

void CharacterAI::OnCreate() {
    if (!_characterMainController) _characterMainController = Get<CharacterMainController>();
    if (!_characterStatusEffect) _characterStatusEffect = Get<CharacterStatusEffect>();
    // Only the step from awake to idle reads this flag. Picking up an item or dying can end the
    // awake state sooner.
    CallAfter(_awakeStateDuration, [this] { _isAwoken = true; });
    UpdateTargetDetectionRange(_isActivelySearching);
    BuildStateMachine();
}

void CharacterAI::BuildStateMachine() {
    // The state machine stores bare addresses of the states. Each state therefore gets its own
    // heap object, whose address holds while _states grows.
    const auto keep = [this]<class State>(State state) -> IState& {
        return *_states.emplace_back(std::make_unique<State>(std::move(state)));
    };
    const Ref<CharacterMainController> fighter = _characterMainController;
    IState& awake = keep(StateAwake(fighter));
    IState& idle = keep(StateIdle(fighter));
    IState& chase = keep(StateChase(fighter, _pathfindingDetectionRange, _aiTarget));
    IState& combat = keep(StateCombat(fighter, _combatData, _randomJumpChance));
    IState& pickUp = keep(StatePickUpItem(fighter, _pathfindingDetectionRange, _aiTarget, _characterStatusEffect));
    IState& die = keep(StateDie());

    // Transitions out of one state are tried in the order they are added, and one is taken per
    // tick. An idle fighter that detects a foe and should attack at once therefore goes to chase
    // first and to combat on the next tick.
    _stateMachine.AddTransition(awake, idle, [this] { return _isAwoken; });
    _stateMachine.AddTransition(idle, chase, [this] { return _isTargetDetected; });
    _stateMachine.AddTransition(chase, idle, [this] { return !_isTargetDetected; });
    _stateMachine.AddTransition(idle, combat, [this] { return _shouldAttack; });
    _stateMachine.AddTransition(chase, combat, [this] { return _shouldAttack; });
    _stateMachine.AddTransition(combat, idle, [this] { return !_shouldAttack; });
    // This is tried before the transition to die, but DetectItems answers false for a dead unit,
    // so death is not held up by an item.
    _stateMachine.AddAnyTransition(pickUp, [this] { return _shouldPickUpItem; });
    _stateMachine.AddTransition(pickUp, idle, [this] { return !_shouldPickUpItem && !_isTargetDetected; });
    _stateMachine.AddTransition(pickUp, chase, [this] { return !_shouldPickUpItem && _isTargetDetected; });
    _stateMachine.AddAnyTransition(die, [fighter] { return !fighter->unitBase->isAlive; });
    _stateMachine.SetState(awake);
}

void CharacterAI::OnEnable() {
    if (_characterStatusEffect) _characterStatusEffect->SetCanPickUpItem(false);
}

void CharacterAI::OnDisable() {
    // The setting becomes true whatever it was before OnEnable, as the earlier value is not
    // remembered.
    if (_characterStatusEffect) _characterStatusEffect->SetCanPickUpItem(true);
}

void CharacterAI::OnStart() {
    const UnitBase& unit = *_characterMainController->unitBase;
    // All three filters come from the unit as it is at start, and nothing here works them out
    // again if its faction changes later.
    _factionTagFilter = FactionTagFilter(unit.unitFaction);
    _targetLayer = FoeLayersOf(unit.unitFaction, _targetLayer);
    _targetTags = HostileTagsOf(unit);
}

void CharacterAI::SetAIDifficulty(Ref<CharacterAIData> aiData) {
    if (!aiData) return;
    _currentCharacterAIData = aiData;
    _combatData.SetCombatBehavior(aiData->Hostility(), aiData->SkillTendency(), aiData->UltTendency());
    _combatData.SetSkillCondition(aiData->SkillACondition(), aiData->SkillDCondition(), aiData->SkillUCondition());
    // This starts as false and is set nowhere else, so a fighter without a profile leaves items
    // alone.
    _canPickUpItem = aiData->CanPickUpItem();
}

void CharacterAI::UpdateTargetDetectionRange(bool isActivelySearching) {
    _isActivelySearching = isActivelySearching;
    // OnCreate calls this with the stored flag, so that a box is chosen before the first
    // detection.
    _usedTargetDetectionRange = isActivelySearching ? _aiDetectionRange->ActiveTargetDetectionRange()
                                                    : _aiDetectionRange->NormalTargetDetectionRange();
}

void CharacterAI::OnFrame() {
    // A paused game freezes detection and the attack timer along with the states.
    if (Time::Scale() <= 0) return;
    DetectionHandler();
    _stateMachine.Tick();
}

void CharacterAI::OnStep() {
    if (Time::Scale() > 0) _stateMachine.FixedTick();
}

void CharacterAI::DetectionHandler() {
    _isTargetDetected = DetectTargets();
    if (!_isTargetDetected) {
        // Losing the target ends the attack at once but leaves the timer where it stood. A foe
        // that comes back soon is judged only after the rest of that wait.
        _shouldAttack = false;
    } else if (_combatCheckTimer > 0) {
        _combatCheckTimer -= Time::Delta();
    } else {
        _shouldAttack = ShouldStartAttacking();
        // A roll of 0.3 seconds at 0.1 seconds a frame keeps the answer for about three frames,
        // which stops the fighter from wavering between combat and idle.
        _combatCheckTimer = Random::Range(_minCombatCheckInterval, _maxCombatCheckInterval);
    }
    // Must follow DetectTargets, because items are weighed against the foe found in this frame.
    _shouldPickUpItem = DetectItems();
}

bool CharacterAI::ShouldStartAttacking() {
    const Ref<Object> target = _aiTarget.NearestUnit();
    // A target without a UnitBase can be detected and chased, but never starts combat.
    return UnitBase::On(target) && _combatData.ShouldCombat(*_characterMainController, target, _targetLayer);
}

bool CharacterAI::DetectTargets() {
    // Only the nearest target is kept, so a crowd is weighed from the nearest out until one is found.
    const Ref<Object> nearest = DistanceSorter(Owner()).FirstPassing(
        _usedTargetDetectionRange->GetOverlapObjects(_targetLayer), [this](Ref<Object> candidate) {
            return _factionTagFilter.IsTargeted(candidate, _targetTags, TargetFactionOption::DifferentFaction) &&
                   IsWorthFighting(candidate);
        });
    // Stored even when nothing passed, so that the last frame's foe is not kept.
    _aiTarget.SetNearestUnit(nearest);
    return nearest.WasSet();
}

bool CharacterAI::IsWorthFighting(Ref<Object> target) const {
    if (target == Owner()) return false;
    const Ref<UnitBase> unit = UnitBase::On(target);
    // Things that are no units, and have passed the faction filter, need no further test.
    if (!unit) return true;
    // A foe that is knocked down stops being a target, so a fighter with no other foe in range
    // leaves combat until it gets up.
    if (unit->isKnockdown || !unit->isAlive || unit->isFullInvulnerable) return false;
    return std::ranges::count(_exceptionTags, unit->MyTag()) == 0;
}

bool CharacterAI::DetectItems() {
    // Returns before the nearest item is stored, so _aiTarget keeps its earlier item and only the
    // flag tells that there is none to fetch.
    if (!_canPickUpItem || !_characterMainController->unitBase->isAlive) return false;
    std::vector<Ref<Object>> items = _aiDetectionRange->NearDetectionRange()->GetOverlapObjects(_itemLayer);
    // Without a foe there is nothing to pass, and every item in the box stays a candidate.
    if (const Ref<Object> foe = _aiTarget.NearestUnit()) {
        const Vec3 toFoe = foe->Position() - Position();
        std::erase_if(items, [&](Ref<Object> item) { return !IsBefore(item->Position() - Position(), toFoe); });
    }
    _aiTarget.SetNearestItem(DistanceSorter(Owner()).First(items));
    return !items.empty();
}

}  // namespace tt
