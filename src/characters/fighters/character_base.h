#pragma once

#include "engine/core.h"

namespace tt {

class CharacterData;
class CharacterMainController;
class UnitBase;

/// A fighter's damage and attack speed: the values of its data, plus what effects add.
class CharacterBase : public Component {
public:
    Ref<UnitBase> unitBase;
    Ref<CharacterMainController> mainControll;
    Ref<CharacterData> characterData;
    float baseDamage = 0;
    float additionalDamage = 0;
    float baseAttackSpeed = 1;
    float additionalAttackSpeed = 0;
    Event<float> OnRecieveHP;

    float BaseDamage() const { return baseDamage; }
    float CurrentDamage() const { return baseDamage + additionalDamage; }
    float BaseAttackSpeed() const { return baseAttackSpeed; }
    float CurrentAttackSpeed() const { return baseAttackSpeed + additionalAttackSpeed; }

    /// An effect takes its share back by adding the negative.
    void AddAdditionalDamage(float damageValue) { additionalDamage += damageValue; }
    void AddAdditionalAttackSpeed(float attackSpeedValue) { additionalAttackSpeed += attackSpeedValue; }
    void RecieveHP(float amount);

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    void BuffAdded(int buffIndex);
    void BuffRemoved(int buffIndex);
    void SetSpeedBuff(float boost);
    void SetStaggerBuff(float resistance);

    // Armour and status effects add to the same two totals, so the named buffs remember their own shares.
    float _speedBuff = 0;
    float _staggerBuff = 0;

    TT_DESCRIBE(CharacterBase, Component, unitBase)
};

}  // namespace tt
