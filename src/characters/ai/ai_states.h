#pragma once

#include "characters/ai/state_machine.h"
#include "engine/core.h"

namespace tt {

class AICombatData;
class AIPathfindingDetectionRange;
class AITarget;
class CharacterMainController;
class CharacterStatusEffect;

class StateAwake : public IState {
public:
    explicit StateAwake(Ref<CharacterMainController> fighter) : _characterMainController(fighter) {}

    std::string_view Name() const override { return "StateAwake"; }
    void FixedTick() override;

private:
    Ref<CharacterMainController> _characterMainController;
};

/// Strolls and rests by turns.
class StateIdle : public IState {
public:
    explicit StateIdle(Ref<CharacterMainController> fighter) : _characterMainController(fighter) { StartWandering(); }

    std::string_view Name() const override { return "StateIdle"; }
    void Tick() override;
    void FixedTick() override;

private:
    void StartWandering();
    void StartBreak();

    Ref<CharacterMainController> _characterMainController;
    bool _isWandering = false;
    float _wanderingDirection = 1;
    float _timeLeft = 0;
};

/// Walks, jumps and drops towards something.
class StateSeek : public IState {
protected:
    StateSeek(Ref<CharacterMainController> fighter, Ref<AIPathfindingDetectionRange> senses, const AITarget& target)
        : _characterMainController(fighter), _pathfindingDetectionRange(senses), _aiTarget(target) {}

    /// Walks on until no more than `stopWithin` is left across.
    void Approach(Ref<Object> target, float stopWithin);

    Ref<CharacterMainController> _characterMainController;
    Ref<AIPathfindingDetectionRange> _pathfindingDetectionRange;
    const AITarget& _aiTarget;

private:
    /// Whether the fighter has pushed on the spot for so long, against ground or a wall, that it must be caught on an
    /// edge.
    bool IsCaught(bool isPushing, float direction);
    static Bounds SolidBounds(const CharacterMainController& fighter);

    float _pushedOnTheSpot = 0;  ///< Seconds.
};

class StateChase : public StateSeek {
public:
    StateChase(Ref<CharacterMainController> fighter, Ref<AIPathfindingDetectionRange> senses, const AITarget& target)
        : StateSeek(fighter, senses, target) {}

    std::string_view Name() const override { return "StateChase"; }
    void FixedTick() override;
};

/// The only state in which a computer fighter takes the items that it touches.
class StatePickUpItem : public StateSeek {
public:
    StatePickUpItem(Ref<CharacterMainController> fighter, Ref<AIPathfindingDetectionRange> senses,
                    const AITarget& target, Ref<CharacterStatusEffect> effects)
        : StateSeek(fighter, senses, target), _characterStatusEffect(effects) {}

    std::string_view Name() const override { return "StatePickUpItem"; }
    void OnEnter() override;
    void FixedTick() override;
    void OnExit() override;

private:
    Ref<CharacterStatusEffect> _characterStatusEffect;
};

/// Stands its ground and keeps asking for the move that was last decided on.
class StateCombat : public IState {
public:
    StateCombat(Ref<CharacterMainController> fighter, const AICombatData& decision, float randomJumpChance)
        : _characterMainController(fighter), _combatData(decision), _randomJumpChance(randomJumpChance) {}

    std::string_view Name() const override { return "StateCombat"; }
    void OnEnter() override;
    void Tick() override;
    void OnExit() override;

private:
    void RequestMove() const;
    void JumpAtRandom();

    Ref<CharacterMainController> _characterMainController;
    const AICombatData& _combatData;
    float _randomJumpChance;
    float _randomJumpCheckTimer = 0;
};

class StateDie : public IState {
public:
    std::string_view Name() const override { return "StateDie"; }
};

}  // namespace tt
