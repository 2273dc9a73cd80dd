/*
 * Takes a fighter's base damage and attack speed from its data at the start, and passes two buffs
 * on to the totals kept by movement and hit-taking. Adding and removing a buff both end in
 * SetSpeedBuff or SetStaggerBuff, which change a total only by the difference from the share given
 * before.
 */
#include "characters/fighters/character_base.h"

#include "characters/fighters/character_main_controller.h"
#include "characters/fighters/character_movement.h"
#include "characters/units/character_take_hit.h"
#include "characters/units/give_status.h"
#include "characters/units/unit_base.h"
#include "data/definitions/character_data.h"

#include <utility>

namespace tt {

TT_REGISTER(CharacterBase)

void CharacterBase::OnCreate() { mainControll = Get<CharacterMainController>(); }

void CharacterBase::OnStart() {
    characterData = unitBase->unitData;
    baseDamage = characterData->Damage;
    baseAttackSpeed = characterData->AttackSpeed;
    unitBase->OnBuffAdd.Add(this, &CharacterBase::BuffAdded);
    unitBase->OnBuffRemove.Add(this, &CharacterBase::BuffRemoved);
}

void CharacterBase::RecieveHP(float amount) {
    OnRecieveHP.Raise(amount);
    Log::Debug("{} receives {} hit points", Owner()->Name(), amount);
}

void CharacterBase::BuffAdded(int buffIndex) {
    // The event carries only an index. The strength is read from unitBase, so it must be set there
    // before OnBuffAdd is raised.
    if (buffIndex == BuffCode::kSpeedIncrease) SetSpeedBuff(unitBase->isStatusSpeedIncrease);
    if (buffIndex == BuffCode::kStaggerIncrease) SetStaggerBuff(unitBase->isStatusStaggerIncrease);
}

void CharacterBase::BuffRemoved(int buffIndex) {
    if (buffIndex == BuffCode::kSpeedIncrease) SetSpeedBuff(0);
    if (buffIndex == BuffCode::kStaggerIncrease) SetStaggerBuff(0);
}

// std::exchange stores the new share and returns the old one. A boost of 0.2 renewed at 0.5 adds
// 0.2 and then 0.3, not 0.7 in all, and its removal adds -0.5. Removing a buff that was never
// given adds 0.
void CharacterBase::SetSpeedBuff(float boost) {
    mainControll->move->speedBoostPercentage += boost - std::exchange(_speedBuff, boost);
}

void CharacterBase::SetStaggerBuff(float resistance) {
    mainControll->takeHit->additionalStaggerRes += resistance - std::exchange(_staggerBuff, resistance);
}

}  // namespace tt
