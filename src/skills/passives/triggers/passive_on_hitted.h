#pragma once

#include "engine/core.h"

namespace tt {

class Action;
class PassiveAction_Stack;
class UnitBase;
struct Hit;

/// Answers a hit on the fighter with one of its charges, aimed at the attacker.
class PassiveOnHitted : public Component {
protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override;

    virtual void OnHitted(Hit& hit, Ref<Object> hittedUnit);
    virtual void UpdateLaunchPosition(const Hit& hit);
    virtual void ResetCooldown() { tickCooldown = 0; }

private:
    Ref<UnitBase> unitBase;
    bool useCooldown = true;
    float cooldown = 1;  ///< Seconds.
    bool usePassiveActionStack = true;
    Ref<PassiveAction_Stack> passiveActionStack;
    Ref<Object> trfLaunchPos;         ///< Goes sideways to the attacker.
    Ref<Action> moveLaunchPosAction;  ///< Places it instead when the attacker is gone.
    bool canUsePassive = true;
    float tickCooldown = 0;

    TT_DESCRIBE(PassiveOnHitted, Component, unitBase, useCooldown, cooldown, usePassiveActionStack, passiveActionStack,
                trfLaunchPos, moveLaunchPosAction)
};

}  // namespace tt
