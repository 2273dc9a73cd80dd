/*
 * Spends stacks from a passive and, for basic attacks, swaps the air attack steps in return.
 * OnPreAttack leads through ConsumeStack to the overridden ConsumingStackHandler, which pays and
 * then alters the attack; ActionReset puts the original steps back.
 */
#include "skills/passives/stacks/stack_consumers.h"

#include "characters/fighters/animation_event.h"
#include "skills/defaults.h"
#include "skills/passives/stacks/passive_stack.h"

namespace tt {

TT_REGISTER(PassiveStackConsumer)
TT_REGISTER(PassiveStackConsumer_BasicAttack)

void PassiveStackConsumer::ConsumeStack() {
    if (CanCosume()) ConsumingStackHandler();
}

bool PassiveStackConsumer::CanCosume() const { return _passiveStack->CurrentStack() > 0; }

void PassiveStackConsumer::OnCreate() { Defaults::Near(*this, _passiveStack); }

// The passive clamps at zero, so a price of 3 with 2 stacks left takes both. During a hold it
// refuses the loss, and the attack is altered without any stack being spent.
void PassiveStackConsumer::ConsumingStackHandler() { _passiveStack->AddStack(-_consumeAmount); }

void PassiveStackConsumer_BasicAttack::OnEnable() {
    Defaults::Near(*this, _characterCombat);
    Defaults::Near(*this, _animationEvent);
    if (_characterCombat) {
        _characterCombat->OnPreAttack.Add(this, &PassiveStackConsumer::ConsumeStack);
        // Remembered here because ToggleCustomAirAttack overwrites the fighter's own steps; both
        // the end of an attack and OnDisable restore from this.
        _originalCustomAirAttack = _characterCombat->customeAirAttack;
    }
    if (_animationEvent) _animationEvent->ActionReset.Add(this, &PassiveStackConsumer_BasicAttack::AttackEnded);
}

void PassiveStackConsumer_BasicAttack::OnDisable() {
    if (_characterCombat) {
        _characterCombat->OnPreAttack.RemoveAllOf(this);
        // Disabling in mid-chain also removes the ActionReset handler, so the steps must be
        // restored here.
        ToggleCustomAirAttack(false);
    }
    if (_animationEvent) _animationEvent->ActionReset.RemoveAllOf(this);
}

void PassiveStackConsumer_BasicAttack::ConsumingStackHandler() {
    PassiveStackConsumer::ConsumingStackHandler();
    _characterCombat->isGroundCombat = _shouldGroundCombat;
    ToggleIndicator(true);
    ToggleCustomAirAttack(true);
}

void PassiveStackConsumer_BasicAttack::ToggleIndicator(bool isOn) {
    if (_stackConsumedIndicator) _stackConsumedIndicator->SetActive(isOn);
}

void PassiveStackConsumer_BasicAttack::ToggleCustomAirAttack(bool isUsingAlter) {
    _characterCombat->customeAirAttack = isUsingAlter ? _alteredCustomAirAttack : _originalCustomAirAttack;
}

void PassiveStackConsumer_BasicAttack::AttackEnded() {
    ToggleIndicator(false);
    ToggleCustomAirAttack(false);
}

}  // namespace tt
