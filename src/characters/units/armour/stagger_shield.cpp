/*
 * Runs a pool of armour points that attacks drain and time refills. The attack events go through
 * HitReduceShield to IncreaseShieldValue, which also takes what Recover gives back. An empty pool
 * breaks the armour and a full one raises it: UpdateStaggerShieldActive plays the show, then
 * SetIsShieldActive switches the resistance and refill rate over. InitializeStaggerShield has to
 * run first, since the pool ignores changes while its maximum is 0.
 */
#include "characters/units/armour/stagger_shield.h"

#include "characters/fighters/character_main_controller.h"
#include "characters/units/armour/stagger_shield_audio.h"
#include "characters/units/armour/stagger_shield_visual.h"
#include "characters/units/character_take_hit.h"
#include "characters/units/unit_base.h"
#include "characters/units/unit_fitness.h"
#include "data/definitions/character_data.h"
#include "engine/input/input.h"

namespace tt {
namespace {

// Part of a blocked hit's stagger that the armour does not feel: of 50 points, 40 are spared and
// 10 drain.
constexpr float kBlockSparesShare = 0.8f;
constexpr float kBrokenRecoveryFactor = 2;

}  // namespace

TT_REGISTER(StaggerShield)

void StaggerShield::OnCreate() {
    if (!_mainController) _mainController = Get<CharacterMainController>();
}

void StaggerShield::OnEnable() {
    if (!_mainController) return;
    _mainController->unitBase->OnAttackBlocked.Add(this, &StaggerShield::OnAttackBlockedHandler);
    _mainController->unitBase->OnAttackNotBlocked.Add(this, &StaggerShield::OnAttackNotBlockedHandler);
    _mainController->takeHit->OnKnockdown.Add(this, &StaggerShield::OnKnockdownHandler);
}

void StaggerShield::OnDisable() {
    if (!_mainController || !_mainController->unitBase || !_mainController->takeHit) return;
    _mainController->unitBase->OnAttackBlocked.RemoveAllOf(this);
    _mainController->unitBase->OnAttackNotBlocked.RemoveAllOf(this);
    _mainController->takeHit->OnKnockdown.RemoveAllOf(this);
}

void StaggerShield::InitializeStaggerShield() {
    const CharacterData& data = _mainController->Data();
    // Read before SetIsShieldActive below, which overwrites the flag; broken armour puts this
    // value back.
    _defaultIsStaggerKnockdownResist = _mainController->takeHit->isStaggerKnockdownResist;
    if (data.hasStaggerShield) {
        _maxStaggerShield = _currentStaggerShield = data.staggerShield;
        _staggerShieldRecoveryDelay = data.staggerShieldRecoveryDelay;
        _staggerShieldRecovery = data.staggerShieldRecovery;
        _shieldedStaggerRes = data.shieldedStaggerResist;
        MaxUpdated.Raise(_maxStaggerShield);
        Updated.Raise(1);
    } else {
        SetEnabled(false);
    }
    // Called directly, past UpdateStaggerShieldActive, so that the armour is up from the start
    // without its spawn show and sound.
    SetIsShieldActive(data.hasStaggerShield);
    if (!_unitFitness) return;
    _unitFitness->SetIsUsingFit(data.hasStaggerShield);
    _unitFitness->SetFitLevel(1);
}

float StaggerShield::BaseMaxStaggerShield() const {
    return _mainController ? _mainController->Data().staggerShield : _maxStaggerShield;
}

void StaggerShield::OnFrame() {
    Recover();
    if (_mainController->unitBase->IsPlayerHero()) ReadDevelopmentKeys();
}

// Waits until the delay has run below zero, then refills frame by frame until the pool is full. A
// loss in between goes through IncreaseShieldValue, which stops the refill and starts the delay
// again.
void StaggerShield::Recover() {
    if (!_canRecover && _currentStaggerShield < _maxStaggerShield) {
        _canRecover = _recoverDelayTimer < 0;
        _recoverDelayTimer -= Time::Delta();
    }
    if (!_canRecover) return;
    IncreaseShieldValue(_usedStaggerShieldRecoveryRate * Time::Delta());
    if (_staggerShieldVisual) _staggerShieldVisual->RegenVisual();
    if (_currentStaggerShield >= _maxStaggerShield) _canRecover = false;
}

// M doubles what is left, so it does nothing for an empty pool; N takes all of it and breaks the
// armour.
void StaggerShield::ReadDevelopmentKeys() {
    if (Input::Pressed(Key::M)) IncreaseShieldValue(_currentStaggerShield);
    if (Input::Pressed(Key::N)) IncreaseShieldValue(-_currentStaggerShield);
}

void StaggerShield::OnAttackBlockedHandler(Hit& hit, Ref<Object> /*hittedUnit*/) {
    HitReduceShield(hit, -kBlockSparesShare * hit.staggerGive);
}

// Going down with broken armour cuts the rest of the delay short.
void StaggerShield::OnKnockdownHandler() {
    if (!_isShieldActive) _recoverDelayTimer = 0;
}

void StaggerShield::HitReduceShield(const Hit& hitValue, float additionalStaggerGive) {
    const float drain = hitValue.staggerGive + additionalStaggerGive;
    if (!_isShieldActive || drain <= 0 || _currentStaggerShield <= 0) return;
    // Comes before the tint, since a drain that breaks the armour resets the colour.
    IncreaseShieldValue(-drain);
    if (!_staggerShieldVisual) return;
    if (hitValue.isKnockdownHit) {
        _staggerShieldVisual->ChangeArmorColor(_staggerShieldKnockdownHitColor);
    } else {
        _staggerShieldVisual->ResetArmorColor();
    }
    _staggerShieldVisual->HitVisual();
}

// Broken armour refuses a drain unless isRecovery is set, so hits cannot hold up its refill. With
// 10 of 100 left, a drain of 30 raises Updated with -0.2, is clamped to 0, restarts the delay and
// breaks the armour.
void StaggerShield::IncreaseShieldValue(float value, bool isRecovery) {
    if (_maxStaggerShield <= 0 || (value < 0 && !_isShieldActive && !isRecovery)) return;
    _currentStaggerShield += value;
    Updated.Raise(_currentStaggerShield / _maxStaggerShield);
    _currentStaggerShield = Clamp(_currentStaggerShield, 0, _maxStaggerShield);
    if (value < 0) {
        _canRecover = false;
        _recoverDelayTimer = _staggerShieldRecoveryDelay;
        if (_currentStaggerShield == 0) UpdateStaggerShieldActive(false);
    } else if (_currentStaggerShield == _maxStaggerShield) {
        UpdateStaggerShieldActive(true);
    }
}

// 50 of 100 points plus 50 become 75 of 150. The maximum never falls below 1, which keeps the
// share's division valid, and a pool that had no maximum starts full.
void StaggerShield::IncreaseMaxShieldValue(float addedMaxValue) {
    const float share = _maxStaggerShield == 0 ? 1 : _currentStaggerShield / _maxStaggerShield;
    _maxStaggerShield = std::max(_maxStaggerShield + addedMaxValue, 1.0f);
    _currentStaggerShield = _maxStaggerShield * share;
    MaxUpdated.Raise(_maxStaggerShield);
    Updated.Raise(share);
    Toggled.Raise(_isShieldActive);
}

void StaggerShield::UpdateStaggerShieldActive(bool active) {
    // Gains on an already full pool end up here too and must not replay the show.
    if (active == _isShieldActive) return;
    if (_staggerShieldVisual) {
        const UnitType type = _mainController->unitBase->type;
        _staggerShieldVisual->ResetArmorColor();
        active ? _staggerShieldVisual->SpawnVisual()
               : _staggerShieldVisual->DestroyVisual(type == UnitType::Boss || type == UnitType::Elite);
    }
    if (_staggerShieldAudio && Owner()->IsActive()) {
        active ? _staggerShieldAudio->PlaySpawned() : _staggerShieldAudio->PlayDestroyed();
    }
    SetIsShieldActive(active);
}

void StaggerShield::SetIsShieldActive(bool active) {
    _isShieldActive = active;
    UpdateCurrentStaggerRes();
    _usedStaggerShieldRecoveryRate = _staggerShieldRecovery * (active ? 1 : kBrokenRecoveryFactor);
    if (_unitFitness) _unitFitness->SetFitLevel(active ? 1 : 0);
    Toggled.Raise(active);
}

void StaggerShield::UpdateCurrentStaggerRes() {
    const Ref<Character_TakeHit> takeHit = _mainController->takeHit;
    if (!takeHit) return;
    const float granted = _isShieldActive ? _shieldedStaggerRes : 0;
    // Adds only the change, so that what others put into the sum stays: with 30 to grant, raising
    // adds 30, a second call adds 0 and breaking takes 30 off.
    takeHit->additionalStaggerRes += granted - std::exchange(_grantedStaggerRes, granted);
    takeHit->isStaggerKnockdownResist = _isShieldActive || _defaultIsStaggerKnockdownResist;
}

}  // namespace tt
