#pragma once

#include "engine/core.h"

#include <string>

namespace tt {

/// Asks a unit to take, or to drop, one of its named statuses.
struct GiveStatus {
    std::string statusName;
    float statusAmount = 0;
    float statusDuration = 0;  ///< Seconds.

    void ApplyBuff(Ref<Object> target) const { ApplyBuffUnitBase(target); }
    /// Does nothing unless the object carries a UnitBase.
    void ApplyBuffUnitBase(Ref<Object> unit) const;

    TT_RECORD(GiveStatus, statusName, statusAmount, statusDuration)
};

/// A named status that a unit has now.
struct UnitStatusEffect {
    std::string statusName;
    float statusDuration = 0;  ///< Seconds left.
    float statusAmount = 0;
};

/// What travels with UnitBase::OnBuffAdd and OnBuffRemove. It is also the index of the buff's icon.
namespace BuffCode {
inline constexpr int kDamageReduce = 0;
inline constexpr int kDamageIncrease = 1;
inline constexpr int kKey = 2;
inline constexpr int kSpeedIncrease = 3;
inline constexpr int kStaggerIncrease = 4;
inline constexpr int kHealthRegen = 5;
inline constexpr int kHealthRegenMaxHpPercentage = 6;
}  // namespace BuffCode

inline constexpr const char* kStunStatus = "Stun";

}  // namespace tt
