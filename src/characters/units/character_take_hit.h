#pragma once

#include "characters/units/hit.h"
#include "engine/core.h"

namespace tt {

class AnimationTakeEvent;
class Animator;
class CharacterMainController;
class UnitBase;

/// A fighter's bodily answer to the hits that its unit accepts: stagger, knockback, knockdown and death.
class Character_TakeHit : public Component {
public:
    /// Before the hub, or a fighter that was just staggered could still start a queued attack.
    static constexpr int kOrder = -30;
    /// A killing force with exactly this x makes the body vanish instead of roll.
    static constexpr float kVanishingForceX = 0.3f;

    Event<Hit&> OnHit;  ///< Only for a hit that staggers.
    Event<Hit&> OnKnockdown;
    Event<Ref<Object>> OnDie;
    Event<Ref<Object>> OnRevive;

    Ref<CharacterMainController> mainControll;  ///< Default: the one beside this component.
    Ref<UnitBase> unitBase;                     ///< Likewise.

    float baseStaggerRes = -1;       ///< 0 or less takes the character's.
    float additionalStaggerRes = 0;  ///< Shared by many effects: each adds and takes back its own part.
    float currentStaggerResistance = 0;
    bool isStaggerKnockdownResist = false;
    bool isStunResist = false;
    bool isOnDefensive = false;  ///< Unblocked hits look blocked.
    bool isDefendFrontBackBoth = false;
    float hitLaghTakenMultiplier = 1;

    // Multipliers of knockback. One below 1 in takeForceResistance holds in every stance.
    float takeForceResistance = 1;
    float blockDefendResistance = 0.5f;
    float skillForceResistance = 0.25f;
    float minForceTakenPerc = 0.9f;
    float maxForceTakenPerc = 1.1f;

    float timeToRecovery = 0;  ///< Seconds of hurt time left.
    float timeToRecoveryCap = 1;
    float hitIntensityCap = 3;
    float hitIntensityMin = 0.5f;

    float knockdownedForce = 250;
    float knockdownDamage = 0;  ///< A share of the maximum hit points.
    float knockdownRecoveryDuration = 1;
    int knockdownHitCount = 0;
    bool checkIfTorqueDone = false;

    bool isNotRollingInDeath = false;
    bool isNotExplosionPhysics = false;
    bool isShrinkingOnDead = false;
    float shrinkDuration = 0.5f;
    Ref<Object> onDestroyedFx;
    float destroyedFxBlendValue = 0;  ///< Below 0 there is no effect.

    void Revive() { OnRevive.Raise(Owner()); }
    /// The animator that shows this fighter's hurt, if there is one.
    Ref<Animator> HurtAnimator() const;

    void CalculateStaggerGive(Hit& hit) const;
    bool CheckStaggerPass(const Hit& hit) const;
    void CalculateIntensity(Hit& hit) const;
    float GetRandomForcePerc() const;
    void SfxHitted() const;
    Routine TorqueDoneWait();

    float BaseStaggerRes() const { return baseStaggerRes; }
    float AdditionalStaggerRes() const { return additionalStaggerRes; }
    float CurrentStaggerRes() const { return baseStaggerRes + additionalStaggerRes; }
    float staggerResistance() const { return currentStaggerResistance; }
    bool IsOnDefensive() const { return isOnDefensive; }
    float KnockdownRecoveryDuration() const { return knockdownRecoveryDuration; }
    float forceResistanceMultiplier() const { return _forceResistanceMultiplayer; }
    void SetForceResistanceMultiplier(float multiplier);

    void Check(Problems& problems) const override;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

private:
    void InitiateStaggerData();
    void UnitBase_OnTakeHit(Hit& hit, Ref<Object> hittedUnit);
    void UnitBase_OnAttackNotBlocked(Hit& hit, Ref<Object> hittedUnit);
    void UnitBase_OnDie(Ref<Object> unit, Vec2 force);

    void ApplyStagger(Hit& hit);
    void ApplyForce(const Hit& hit);
    void ApplyKnockdown(Hit& hit);
    void BreakOffAttackAndJump();
    void DropAim();
    Vec3 ImpactPoint(const Hit& hit) const;

    void CountHurtTime();
    void SettleDeadBody();
    void TurnOffBodyColliders();
    Routine RollInDeath(Vec2 force);
    void RemoveBody();

    Ref<AnimationTakeEvent> _animationBridge;
    float _forceResistanceMultiplayer = 1;

    TT_DESCRIBE(Character_TakeHit, Component, mainControll, unitBase, baseStaggerRes, isStaggerKnockdownResist,
                isStunResist, isDefendFrontBackBoth, hitLaghTakenMultiplier, takeForceResistance, blockDefendResistance,
                skillForceResistance, minForceTakenPerc, maxForceTakenPerc, timeToRecoveryCap, hitIntensityCap,
                hitIntensityMin, knockdownRecoveryDuration, isNotRollingInDeath, isNotExplosionPhysics,
                isShrinkingOnDead, shrinkDuration, onDestroyedFx, destroyedFxBlendValue)
};

}  // namespace tt
