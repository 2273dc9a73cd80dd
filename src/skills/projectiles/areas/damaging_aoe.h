#pragma once

#include "skills/actions/action_series.h"
#include "skills/hand_over.h"
#include "skills/projectiles/strikes.h"

namespace tt {

class Character_Audio;
class ObjectAnimationEvent;
class ObjectVisual_SelfDisable;

/// Hurts every living unit in its hit box, friend or foe, at intervals and on its clip's "Hit", and then runs its tick
/// actions. The hit's amount multiplies the base damage.
class DamagingAOE : public Component, public WorldTargeter, public HitCarrier {
public:
    /// Seconds; 0 means only on clip events. Whether there are intervals at all is decided when it is enabled.
    float DamageInterval() const { return _damageInterval; }
    void SetDamageInterval(float seconds) { _damageInterval = seconds; }

    virtual void InitiateTickAction();
    virtual void DamageTargetsInside();
    virtual void RunTickAction() { ExecuteAll(_onTickActions); }
    virtual void HitTarget(Ref<UnitBase> targetUnit) { Strike(targetUnit, hit.amount, Owner(), _hitEffect); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    virtual void AnimEventHandler(std::string_view eventName);

    Ref<HitBox> _hitBox;
    std::vector<Ref<Action>> _onTickActions;

private:
    Routine AOEDamagePerInterval();

    Ref<Object> _hitEffect;
    Ref<Character_Audio> _characterAudio;
    float _damageInterval = 0;
    bool _isHitting = true;
    Ref<ObjectAnimationEvent> _animationEvent;

    TT_DESCRIBE(DamagingAOE, Component, hit, baseDamage, damageType, _hitEffect, _hitBox, targetLayer, _characterAudio,
                _onTickActions, _damageInterval, _isHitting, _animationEvent, InitiateTickAction, DamageTargetsInside)
};

/// With `isUsingTag` it spares its own side. It makes no sound, and also strikes between sections.
class DamagingAOEInFaction : public DamagingAOE {
public:
    void InitiateTickAction() override { HandOver::Settings(*this, _onTickActions); }
    void DamageTargetsInside() override;

    TT_DESCRIBE(DamagingAOEInFaction, DamagingAOE, side, myTag, isUsingTag, targetFactionOption, targetTagOption)
};

/// Spreads `hitTotal` passes over its visual's life. Its count goes by units struck, not by passes.
class DamagingAOEInFactionWithLastHit : public DamagingAOEInFaction {
public:
    bool IsUseLastHit() const { return isUseLastHit; }
    void HitTarget(Ref<UnitBase> targetUnit) override;
    void Check(Problems& problems) const override;

protected:
    void OnEnable() override;

private:
    bool isUseLastHit = true;  ///< From the last strike on, it knocks down.
    int hitTotal = 4;
    Ref<ObjectVisual_SelfDisable> objVisual;
    std::vector<Ref<Action>> actions;       ///< Run at the first strike.
    std::vector<Ref<Action>> resetActions;  ///< Run at the last.
    int hitCount = 0;

    TT_DESCRIBE(DamagingAOEInFactionWithLastHit, DamagingAOEInFaction, isUseLastHit, hitTotal, objVisual, actions,
                resetActions)
};

}  // namespace tt
