#pragma once

#include "characters/fighters/character_combat.h"
#include "engine/core.h"

#include <vector>

namespace tt {

class AnimationEvent;
class Passive_Stack;

/// Spends stacks. The last ones go even when they are fewer than the price.
class PassiveStackConsumer : public Component {
public:
    virtual void ConsumeStack();
    virtual bool CanCosume() const;

protected:
    void OnCreate() override;
    virtual void ConsumingStackHandler();

private:
    Ref<Passive_Stack> _passiveStack;
    int _consumeAmount = 1;

    TT_DESCRIBE(PassiveStackConsumer, Component, _passiveStack, _consumeAmount, ConsumeStack)
};

/// Spends before every basic attack, which then strikes with other values until the chain ends.
class PassiveStackConsumer_BasicAttack : public PassiveStackConsumer {
protected:
    void OnEnable() override;
    void OnDisable() override;

    void ConsumingStackHandler() override;
    virtual void ToggleIndicator(bool isOn);
    virtual void ToggleCustomAirAttack(bool isUsingAlter);

private:
    void AttackEnded();

    Ref<CharacterCombat> _characterCombat;
    Ref<AnimationEvent> _animationEvent;
    Ref<Object> _stackConsumedIndicator;  ///< Optional.
    bool _shouldGroundCombat = false;     ///< The altered steps only count for a chain that is not on the ground.
    std::vector<CustomeAirAttack> _alteredCustomAirAttack;
    std::vector<CustomeAirAttack> _originalCustomAirAttack;

    TT_DESCRIBE(PassiveStackConsumer_BasicAttack, PassiveStackConsumer, _characterCombat, _animationEvent,
                _stackConsumedIndicator, _shouldGroundCombat, _alteredCustomAirAttack)
};

}  // namespace tt
