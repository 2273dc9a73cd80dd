#pragma once

#include "skills/passives/passive.h"

namespace tt {

/// A resource that builds up in play. Every few stacks make a level, which sets the value of the fighter's effect.
class Passive_Stack : public Passive_OnSelf {
public:
    using Passive_StackIntEvent = Event<int>;

    Passive_StackIntEvent StackUpdated;                ///< The new count.
    Passive_StackIntEvent LevelUpdatedWithDifference;  ///< The new level less the old.

    /// Refuses gains at the cap, and losses during a hold.
    virtual void AddStack(int stackValue);
    virtual void StartStackDecay();
    virtual void StopStackDecay();
    /// Holds the stacks at the cap for that many seconds.
    virtual void TemporaryMaxStax(float duration);

    // The setters neither clamp nor tell anybody.
    int CurrentStack() const { return _currentStack; }
    void SetCurrentStack(int stack) { _currentStack = stack; }
    int MaxStack() const { return _maxStack; }
    void SetMaxStack(int stack) { _maxStack = stack; }
    int CurrentLevel() const { return _currentLevel; }
    void SetCurrentLevel(int level) { _currentLevel = level; }
    bool CanStackDecay() const { return _canStackDecay; }

protected:
    void OnFrame() override { StackDecayHandler(); }
    void SetStatusData() override;
    virtual void StackDecayHandler();
    virtual Routine PermanentMaxStack(float duration);

private:
    float LevelValue() const { return _statusEffectValuePerLevel * static_cast<float>(_currentLevel); }

    int _currentStack = 0;
    int _maxStack = 10;
    int _stackPerLevel = 1;
    int _currentLevel = 0;
    float _statusEffectValuePerLevel = 0;

    bool _canStackDecay = true;
    float _stackDecayInterval = 1;  ///< Seconds.
    int _stackDecayedPerInterval = 1;
    float _stackDecayTimer = 0;
    bool _isDecaying = false;

    bool _isPermaMax = false;
    RoutineHandle _hold;

    TT_DESCRIBE(Passive_Stack, Passive_OnSelf, _currentStack, _maxStack, _stackPerLevel, _statusEffectValuePerLevel,
                _canStackDecay, _stackDecayInterval, _stackDecayedPerInterval, StackUpdated, LevelUpdatedWithDifference,
                AddStack)
};

}  // namespace tt
