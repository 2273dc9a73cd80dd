/*
 * Heals by share times base hit points times frame time, so 0.01 of 500 gives 5 a second; the base
 * is read once, at start.
 */
#include "characters/units/passive_regen_hp.h"

#include "characters/units/unit_base.h"
#include "data/definitions/character_data.h"

namespace tt {

TT_REGISTER(PassiveRegenHP)

void PassiveRegenHP::OnStart() {
    if (!unitBase) unitBase = GetInParent<UnitBase>();
    baseHp = unitBase->unitData->HP;
}

void PassiveRegenHP::OnFrame() {
    if (unitBase->isAlive && percentRegenPerSecond != 0) {
        unitBase->ReceiveInstantHP(percentRegenPerSecond * baseHp * Time::Delta());
    }
}

}  // namespace tt
