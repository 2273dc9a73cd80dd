#pragma once

#include "skills/actions/action_series.h"
#include "skills/hand_over.h"
#include "skills/projectiles/strikes.h"

namespace tt {

class ObjectVisual;

/// A column that rises where a skill puts it. This plain kind hurts nobody.
class RockMountain : public Component, public WorldTargeter {
protected:
    void OnEnable() override;

    Ref<ObjectVisual> objectVisual;

    TT_DESCRIBE(RockMountain, Component, objectVisual)
};

/// Its clip's "Hit" deals the hit's amount times the owner's damage; "LastHit" deals that damage once and knocks down.
class RockMountain_WithHit : public RockMountain, public HitCarrier {
public:
    virtual void Hit(bool lastHit);
    virtual void HitTarget(Ref<UnitBase> targetUnit, float ammount) { Strike(targetUnit, ammount, Owner()); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    virtual void ObjectVisual_AnimationEventTriggered(std::string_view eventName);

private:
    Ref<HitBox> hitBox;

    TT_DESCRIBE(RockMountain_WithHit, RockMountain, damageType, hitBox)
};

/// Also runs actions at intervals while it stands.
class RockMountain_WithHit_OnTick : public RockMountain_WithHit {
public:
    virtual void InitiateTickAction() { HandOver::Settings(*this, onTickActions); }
    virtual void RunTickAction() { ExecuteAll(onTickActions); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Routine TickAction();

    std::vector<Ref<Action>> onTickActions;
    bool useTick = true;
    float interval = 0;  ///< Seconds; 0 means never.

    TT_DESCRIBE(RockMountain_WithHit_OnTick, RockMountain_WithHit, onTickActions, useTick, interval)
};

}  // namespace tt
