/*
 * Answers whether a unit's list of usable platform kinds holds a given kind; an empty list allows
 * none.
 */
#include "stage/platforms/special_platform.h"

namespace tt {

TT_REGISTER(SpecialPlatform)
TT_REGISTER(SpecialPlatformUser)

bool SpecialPlatformUser::CanUse(SpecialPlatformType type) const {
    return std::ranges::count(_usableSpecialPlatform, type) > 0;
}

}  // namespace tt
