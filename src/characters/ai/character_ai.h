#pragma once

#include "characters/ai/ai_combat_data.h"
#include "characters/ai/ai_ranges.h"
#include "characters/ai/state_machine.h"
#include "core/targeting/faction_tag_filter.h"
#include "engine/core.h"

#include <memory>
#include <vector>

namespace tt {

class CharacterAIData;
class CharacterStatusEffect;

/// The computer's brain. It drives a fighter through the same controls as a person does.
class CharacterAI : public Component {
public:
    /// After locomotion, which must see the move of an idle fighter's frame before the physics step clears it.
    static constexpr int kOrder = 10;

    /// An empty profile changes nothing.
    void SetAIDifficulty(Ref<CharacterAIData> aiData);
    void UpdateTargetDetectionRange(bool isActivelySearching);
    /// Takes a new decision against the nearest target.
    bool ShouldStartAttacking();

    bool IsActivelySearching() const { return _isActivelySearching; }
    bool ShouldAttack() const { return _shouldAttack; }
    void SetShouldAttack(bool should) { _shouldAttack = should; }
    Ref<CharacterAIData> CurrentCharacterAIData() const { return _currentCharacterAIData; }
    std::string_view CurrentState() const { return _stateMachine.CurrentState(); }
    const AITarget& Target() const { return _aiTarget; }

    void Check(Problems& problems) const override;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnFrame() override;
    void OnStep() override;
    void OnDisable() override;

private:
    void BuildStateMachine();
    void DetectionHandler();
    bool DetectTargets();
    bool IsWorthFighting(Ref<Object> target) const;
    bool DetectItems();

    Ref<CharacterMainController> _characterMainController;  ///< Default: the one beside this component.
    Ref<CharacterStatusEffect> _characterStatusEffect;      ///< Likewise.
    Ref<AIDetectionRange> _aiDetectionRange;
    Ref<AIPathfindingDetectionRange> _pathfindingDetectionRange;
    AICombatData _combatData;
    LayerMask _targetLayer;  ///< Content's holds only for a fighter of no faction.
    LayerMask _itemLayer;
    std::vector<Ref<Tag>> _exceptionTags;
    bool _isActivelySearching = false;
    float _awakeStateDuration = 0.5f;
    float _randomJumpChance = 0;  ///< For each second of fighting.
    float _minCombatCheckInterval = 0.2f;
    float _maxCombatCheckInterval = 0.5f;

    std::vector<std::unique_ptr<IState>> _states;
    StateMachine _stateMachine;
    Ref<CharacterAIData> _currentCharacterAIData;
    Ref<HitBox> _usedTargetDetectionRange;
    std::vector<Ref<Tag>> _targetTags;
    FactionTagFilter _factionTagFilter;
    AITarget _aiTarget;
    float _combatCheckTimer = 0;
    bool _canPickUpItem = false;
    bool _isAwoken = false;
    bool _isTargetDetected = false;
    bool _shouldAttack = false;
    bool _shouldPickUpItem = false;

    TT_DESCRIBE(CharacterAI, Component, _characterMainController, _characterStatusEffect, _aiDetectionRange,
                _pathfindingDetectionRange, _combatData, _targetLayer, _itemLayer, _exceptionTags, _isActivelySearching,
                _awakeStateDuration, _randomJumpChance, _minCombatCheckInterval, _maxCombatCheckInterval)
};

}  // namespace tt
