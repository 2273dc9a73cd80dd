#pragma once

#include "engine/core.h"

namespace tt {

class CharacterMainController;

BOOST_DEFINE_ENUM_CLASS(ConditionType, CurrHP, CurrTargetHP, CurrTargetDistance, IsHit, IsTargetAttacking,
                        IsTargetDefending, IsTargetUsingSkillA, IsTargetUsingSkillD, IsTargetKnockdown,
                        IsTargetFullInvulnerable, IsTargetStun)
BOOST_DEFINE_ENUM_CLASS(Comparison, Greater, Equal, Less)
BOOST_DEFINE_ENUM_CLASS(ConditionValueType, Flat, Percentage)

/// One thing that must hold before a computer fighter uses a skill.
struct Condition {
    ConditionType type = ConditionType::CurrHP;
    Comparison comparator = Comparison::Greater;
    float value = 0;
    ConditionValueType valueType = ConditionValueType::Flat;  ///< Percentage: `value` is a share of full health.
    bool isTrue = true;                                       ///< The answer that a yes-or-no kind expects.

    bool Holds(const CharacterMainController& fighter, Ref<Object> target) const;

    TT_RECORD(Condition, type, comparator, value, valueType, isTrue)
};

}  // namespace tt
