#pragma once

#include "engine/core.h"

#include <vector>

namespace tt {

class Action;
class ObjectVisual;
class ParticleSytemAnimationController;
class StaggerShieldVisual;

/// Actions that a fighter runs without any input. Its kinds say when.
class PassiveAction : public Component {
public:
    virtual void ExecuteActions();

private:
    std::vector<Ref<Action>> _actions;

    TT_DESCRIBE(PassiveAction, Component, _actions, ExecuteActions)
};

/// Runs them at an interval that skills can change.
class PassiveAction_OnTick : public PassiveAction {
public:
    float BaseTickInterval() const { return _tickInterval; }
    float CurrentTickInterval() const { return _tickInterval + _additionalTickInterval; }
    void AddTickInterval(float addedInterval) { _additionalTickInterval += addedInterval; }

protected:
    void OnEnable() override { ResetTimer(); }
    void OnFrame() override;
    virtual void Tick() { ExecuteActions(); }
    virtual void ResetTimer() { _tickTimer = 0; }

private:
    float _tickInterval = 5;  ///< Seconds.
    float _additionalTickInterval = 0;
    float _tickTimer = 0;

    TT_DESCRIBE(PassiveAction_OnTick, PassiveAction, _tickInterval)
};

/// Runs them on request, for one of a few charges that come back with time.
class PassiveAction_Stack : public PassiveAction {
public:
    void ExecutePassive();
    int CurrentStack() const { return currentStack; }
    void Check(Problems& problems) const override;

protected:
    void OnEnable() override { currentStack = maxStack; }
    void OnFrame() override;
    /// Shows that charge.
    virtual void UpdateAnimator(int index);
    virtual void ResetTimer() { tickTimer = 0; }

private:
    int maxStack = 3;
    float chargeTime = 5;                         ///< Seconds for each charge.
    std::vector<Ref<ObjectVisual>> objectVisual;  ///< None, or one for each charge. Its "Destroy" clip must hide it.
    float tickTimer = 0;
    int currentStack = 0;

    TT_DESCRIBE(PassiveAction_Stack, PassiveAction, maxStack, chargeTime, objectVisual, ExecutePassive)
};

/// Runs them when the fighter's armour breaks.
class PassiveAction_StaggerShield : public PassiveAction {
protected:
    void OnStart() override;
    virtual void OnShieldDestroyed();
    virtual void OnShieldRegen();

private:
    Ref<StaggerShieldVisual> staggerShield;
    Ref<ParticleSytemAnimationController> particle;  ///< Optional: plays until the armour grows back.

    TT_DESCRIBE(PassiveAction_StaggerShield, PassiveAction, staggerShield, particle)
};

}  // namespace tt
