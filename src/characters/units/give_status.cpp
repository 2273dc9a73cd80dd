/*
 * Finds the unit on an object and passes it this whole record.
 */
#include "characters/units/give_status.h"

#include "characters/units/unit_base.h"

namespace tt {

void GiveStatus::ApplyBuffUnitBase(Ref<Object> unit) const {
    if (const Ref<UnitBase> target = UnitBase::On(unit)) target->TakeStatus(*this);
}

}  // namespace tt
