/*
 * Feeds a stack passive from hits or sprinting, and starts its decay once a delay has run out. The
 * passive does the decaying itself; the modifier only tells it when to start and stop. Hits go
 * through GainFromHit, which also restarts the delay, while sprinting adds stacks on a charge
 * timer of its own.
 */
#include "skills/passives/stacks/stack_modifiers.h"

#include "characters/fighters/character_combat.h"
#include "characters/fighters/character_movement.h"
#include "skills/defaults.h"
#include "skills/passives/stacks/passive_stack.h"
#include "skills/timing.h"

namespace tt {

TT_REGISTER(PassiveStackModifier)
TT_REGISTER(PassiveStackModifier_OnHitSuccess)
TT_REGISTER(PassiveStackModifier_OnTakeHit)
TT_REGISTER(PassiveStackModifier_OnSprinting)

void PassiveStackModifier::OnCreate() { Defaults::Near(*this, _stackPassive); }

void PassiveStackModifier::AddStack(int addedStack) { _stackPassive->AddStack(addedStack); }

void PassiveStackModifier::ResetStartDecaying() {
    _isDecaying = false;
    _startDecayTimer = 0;
    _stackPassive->StopStackDecay();
}

void PassiveStackModifier::StartDecayingTimerHandler() {
    // These checks come before HasElapsed, so the delay does not advance while there are no stacks
    // or the decay has already been started.
    if (_isDecaying || !_stackPassive->CanStackDecay() || _stackPassive->CurrentStack() <= 0) return;
    if (!HasElapsed(_startDecayTimer, _stackStartDecayDelay)) return;
    // The passive waits one interval of its own before the first loss. With a delay of 3 seconds
    // and an interval of 1, the first stack goes about 4 seconds after the last hit.
    _stackPassive->StartStackDecay();
    _isDecaying = true;
}

void PassiveStackModifier::GainFromHit() {
    AddStack(_stackIncrease);
    // Runs even when the passive refused the gain, so a hit at the cap still puts off the decay.
    ResetStartDecaying();
}

void PassiveStackModifier_OnHitSuccess::OnEnable() {
    Defaults::Near(*this, _unitBase);
    if (_unitBase) _unitBase->OnHitSuccess.Add(this, [this] { GainFromHit(); });
}

void PassiveStackModifier_OnHitSuccess::OnDisable() {
    if (_unitBase) _unitBase->OnHitSuccess.RemoveAllOf(this);
}

void PassiveStackModifier_OnTakeHit::OnEnable() {
    Defaults::Near(*this, _unitBase);
    if (_unitBase) _unitBase->OnTakeHit.Add(this, [this] { GainFromHit(); });
}

void PassiveStackModifier_OnTakeHit::OnDisable() {
    if (_unitBase) _unitBase->OnTakeHit.RemoveAllOf(this);
}

void PassiveStackModifier_OnSprinting::OnEnable() {
    Defaults::Near(*this, _characterMovement);
    Defaults::Near(*this, _characterCombat);
    ResetChargeTimer();
    if (_characterMovement) {
        _characterMovement->OnSprinting.Add(this, [this] { SetCharging(true); });
        _characterMovement->OnStopping.Add(this, &PassiveStackModifier_OnSprinting::Stopped);
    }
    if (_characterCombat) _characterCombat->OnStartAttack.Add(this, [this] { SetCharging(false); });
}

void PassiveStackModifier_OnSprinting::OnFrame() {
    // The base call keeps the decay delay running; without it this kind would never start the
    // decay.
    PassiveStackModifier::OnFrame();
    ChargeStackHandler();
}

void PassiveStackModifier_OnSprinting::OnDisable() {
    if (_characterMovement) {
        _characterMovement->OnSprinting.RemoveAllOf(this);
        _characterMovement->OnStopping.RemoveAllOf(this);
    }
    if (_characterCombat) _characterCombat->OnStartAttack.RemoveAllOf(this);
}

void PassiveStackModifier_OnSprinting::ChargeStackHandler() {
    // Dropping the partial charge at the cap means that a stack spent later takes a full charge to
    // regain.
    if (!_isCharging || _stackPassive->CurrentStack() >= _stackPassive->MaxStack()) return ResetChargeTimer();
    if (HasElapsed(_chargeForStackTimer, _chargeForStackDuration)) AddStack(_stackIncrease);
}

void PassiveStackModifier_OnSprinting::SetCharging(bool isCharging) {
    _isCharging = isCharging;
    // Each call starts the charge over, so an OnSprinting event raised again in mid-sprint delays
    // the next gain.
    ResetChargeTimer();
}

void PassiveStackModifier_OnSprinting::Stopped() {
    // Taken even if the sprint was too short to gain anything. An attack ends the charging without
    // this loss.
    AddStack(-_stackIncrease);
    SetCharging(false);
}

}  // namespace tt
