#pragma once

#include "characters/units/give_status.h"
#include "characters/units/hit.h"
#include "core/game_types.h"
#include "core/targeting/wiring.h"
#include "engine/core.h"

#include <string>
#include <string_view>
#include <vector>

namespace tt {

class Character_Audio;
class Character_TakeHit;
class CharacterData;
class CharacterMainController;
class ObjectGameViewVisibility;
class Tag;
class UnitFitness;

/// The hit, which a listener may change, and the object of the unit that it struck.
using UnitBaseEvent = Event<Hit&, Ref<Object>>;
/// The same where there is usually no hit to pass.
using UnitBaseHealEvent = Event<const Hit*, Ref<Object>>;
/// A BuffCode.
using UnitBaseBuffEvent = Event<int>;
using UnitBaseStatusEvent = Event<const std::string&>;
/// The unit's object and the force that killed it.
using UnitBaseOcjectEvent = Event<Ref<Object>, Vec2>;

/// Anything that can be hurt: a fighter, a building or a prop. Steps that need a fighter's parts are skipped on units
/// that have none.
class UnitBase : public Component, public IHaveFaction, public IHaveTag {
public:
    // In the order in which one hit raises them.
    UnitBaseEvent OnTakeAnyHit;  ///< Before the hit can be refused or blocked.
    UnitBaseEvent OnAttackBlocked;
    UnitBaseEvent OnAttackNotBlocked;
    UnitBaseEvent OnDecreaseHp;  ///< With a new record that holds only the damage asked for.
    UnitBaseOcjectEvent OnDie;
    UnitBaseStatusEvent OnStatusRegister;
    UnitBaseEvent OnTakeHit;  ///< Every accepted hit, blocked or not, after its damage.
    UnitBaseEvent OnTakeHitEvenStaggerNotPassed;
    UnitBaseEvent OnHitSuccess;  ///< Raised on the attacker.
    UnitBaseEvent OnHitFail;     ///< Raised on the attacker when its hit is refused or blocked.

    UnitBaseHealEvent OnRecieveHp;
    UnitBaseHealEvent OnRevive;
    UnitBaseBuffEvent OnBuffAdd;
    UnitBaseBuffEvent OnBuffRemove;

    Ref<CharacterData> unitData;
    Faction unitFaction = Faction::Enemy;
    UnitType type = UnitType::Mob;

    Ref<CharacterMainController> mainControll;
    Ref<Character_TakeHit> takeHit;
    Ref<Character_Audio> characterAudio;
    Ref<UnitFitness> unitFitness;
    Ref<ObjectGameViewVisibility> onScreenVisibilityIndex;
    Ref<Object> viewPoint;       ///< What cameras and markers aim at.
    Ref<Object> blockTransform;  ///< Where the block effect shows.

    bool isAlive = true;
    bool isInvicible = false;         ///< Hits are ignored without a word to either side.
    bool isFullInvulnerable = false;  ///< Refuses every hit, for four seconds at most.
    bool isHitted = false;            ///< In hurt time.
    bool isKnockdown = false;
    float maxHealth = 0;
    float currentHealth = 0;
    float baseMaxHP = 0;  ///< The maximum without health buffs, while there are any.
    float sizeVal = 0;
    Vec3 latestPositionDeath;

    bool isBlocking = false;          ///< SetIsBlocking also picks the knockback that goes with it.
    bool isBlockingExternal = false;  ///< Blocks without being told to, as a shield carrier does.
    bool canBlockSkill = false;
    float blockStaggerReduction = 0;
    float blockDamageReductionPercentage = 0.8f;  ///< The share of a blocked hit's damage that still lands.
    float hitForceToIntensityCap = 50;

    float energyGiveValue = 1;  ///< Scales the energy that the other side of a hit gains.
    bool useEnergyHitBuff = false;
    float hittedEnergyBuff = 0;  ///< Percent.

    std::vector<UnitStatusEffect> statusEffect;
    bool cannotTakeBuff = false;          ///< Named statuses neither act nor run out.
    float damageReductionPercentage = 0;  ///< The share of damage that "DamageReduce" removes.
    bool isStatusStun = false;
    bool isStatusDamageReduction = false;
    float isStatusDamageIncrease = 0;
    float isStatusSpeedIncrease = 0;
    float isStatusStaggerIncrease = 0;
    float isStatusHealthRegen = 0;
    float isStatusHealthRegenMaxHpPercentage = 0;

    Hit additionalHitTaken;

    /// Empty when the object is gone or is no unit.
    static Ref<UnitBase> On(Ref<Object> object) { return object ? object->Get<UnitBase>() : nullptr; }

    void TakeHit(Hit& hit);
    /// True damage: nothing refuses or reduces it.
    void ReceiveInstantDamage(float damageAmount, Vec2 force = {});
    /// Heals the dead too, and never kills.
    void ReceiveInstantHP(float amount);
    void RecieveHP(const Hit* hitvalue) { OnRecieveHp.Raise(hitvalue, Owner()); }
    void ApplyHealthBuff(float percentage);
    void RemoveHealthBuff(float percentage);
    void ResetHPBar();
    void Die(Vec2 force = {});
    /// Restores health and state, and protects the unit for a while. The caller sets `isAlive`.
    void Revive();
    void IsKnockdownReviveDone() { isFullInvulnerable = false; }

    void TakeStatus(const GiveStatus& statusFx);
    /// Ends stun and the two damage statuses.
    void ResetStatus();
    float GetStatus(std::string_view /*statusName*/) const { return damageReductionPercentage; }

    bool IsBlocking() const { return isBlocking; }
    void SetIsBlocking(bool blocking);
    /// Refuses basic attacks and adds stagger resistance, for four seconds at most.
    bool isSemiInvulnerable() const { return isSemiInvful; }
    void SetIsSemiInvulnerable(bool on);
    bool hasBuildingKey() const { return _hasBuildingKey; }
    void SetHasBuildingKey(bool has);

    Faction SpawnerFaction() const override { return unitFaction; }
    void SetSpawnerFaction(Faction faction) override { unitFaction = faction; }
    Ref<Tag> MyTag() const override { return _myTag; }
    void SetMyTag(Ref<Tag> tag) override { _myTag = tag; }

    /// The fighter that the player's side is led by.
    bool IsPlayerHero() const { return unitFaction == Faction::Player && type == UnitType::Boss; }
    Ref<Object> ViewPoint() const { return viewPoint; }
    bool IsHitted() const { return isHitted; }
    bool IsKnockdown() const { return isKnockdown; }
    bool CanBlockSkill() const { return canBlockSkill; }
    float DamageReductionPercentage() const { return damageReductionPercentage; }
    Hit& AdditionalHitTaken() { return additionalHitTaken; }

    void Check(Problems& problems) const override;

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    static constexpr float semiInvulMaxTime = 4;
    static constexpr float fullInvulMaxTime = 4;

    Vec2 CalculateHitDirection(Vec2 force) const;
    bool CanTakeHit(AttackType hitType) const;
    bool IsBlocked(const Hit& hit) const;
    void AbsorbBlockedHit(Hit& hit);
    void AcceptUnblockedHit(Hit& hit);
    void RecieveAndGiveEnergy(const Hit& hit, float multiplier);
    void RecieveDamage(float amount, Vec2 force);
    void LoseHealth(float lost, float reported, Vec2 force);
    void RecieveStun(float duration);
    float hitLaghMultiply(float source) const;
    void NotifyHitSource(Hit& hit, bool success);

    void RefreshBuffedHealth();
    void CapInvulnerability();
    void MoveToNearestGround();
    Routine HoldAfterRevive();

    void MergeOrAddStatus(const GiveStatus& status, int code);
    void TakeStun(const GiveStatus& status);
    void RemoveFirstStatus(std::string_view name);
    void RemoveStatusAt(std::size_t index);
    void DropAllStatuses();
    void RecordStatusAmount(int code, float amount);
    void TickStatuses();
    void RunStatus(const UnitStatusEffect& status);
    void Regenerate(float& timer, float amount);
    void CancelFighterActions();

    Ref<Tag> _myTag;
    bool isSemiInvful = false;
    bool _hasBuildingKey = false;
    float semiInvulTimeCount = semiInvulMaxTime;
    float fullInvulTimeCount = fullInvulMaxTime;
    float healthRegenIntervalTimer = 0;
    float healthRegenMaxHpPercentageIntervalTimer = 0;
    std::vector<float> _healthBuffs;

    TT_DESCRIBE(UnitBase, Component, unitData, unitFaction, type, unitFitness, onScreenVisibilityIndex, viewPoint,
                blockTransform, isInvicible, isBlockingExternal, canBlockSkill, blockDamageReductionPercentage,
                hitForceToIntensityCap, energyGiveValue, useEnergyHitBuff, hittedEnergyBuff, cannotTakeBuff,
                damageReductionPercentage, additionalHitTaken, _hasBuildingKey)
};

}  // namespace tt
