/*
 * Supplies the sort keys for target types and spawn differences, where the lowest goes first.
 */
#include "core/sorters.h"

#include "characters/units/unit_base.h"

namespace tt {

int TargetTypeSorter::Key(Ref<Object> object) const {
    const Ref<UnitBase> unit = UnitBase::On(object);
    // An object without a unit goes behind even items, which have key 3.
    if (!unit) return std::numeric_limits<int>::max();
    switch (unit->type) {
        case UnitType::Building: return 0;
        case UnitType::Boss: return 1;
        case UnitType::Item: return 3;
        default: return 2;
    }
}

int SpawnDifferenceComparer::Key(const SpawnDifferenceHelper& helper) const {
    if (helper.difference == 0) Log::Error("Err:: 0 spawn difference");
    return helper.difference;
}

}  // namespace tt
