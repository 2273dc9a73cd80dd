/*
 * Decides whether another component's division is a target by looking it up in this division's two
 * lists.
 */
#include "core/targeting/division.h"

#include "core/utils/list_utils.h"

namespace tt {

TT_REGISTER(Division)

bool Division::IsDivisionTargeted(const IDivisionComponent& other, TargetDivision target) const {
    const bool isFriendly = ListUtils::Contains(_friendlyDivision, other.MyDivision());
    const bool isHostile = ListUtils::Contains(_hostileDivision, other.MyDivision());
    switch (target) {
        case TargetDivision::Friendly: return isFriendly;
        case TargetDivision::Hostile: return isHostile;
        // A division in neither list is not targeted even by All, and one in both answers to
        // Friendly and Hostile alike.
        case TargetDivision::All: return isFriendly || isHostile;
        default: return false;
    }
}

}  // namespace tt
