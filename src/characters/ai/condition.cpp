/*
 * Answers one condition by measuring the fighter or its target. Health and distance go through
 * Compare with the chosen comparator, while the yes-or-no kinds match a flag against isTrue. What
 * the target is doing can only be read from a fighter, so those kinds fail for anything else, even
 * when isTrue is false.
 */
#include "characters/ai/condition.h"

#include "characters/fighters/character_main_controller.h"
#include "characters/units/stats.h"
#include "characters/units/unit_base.h"

namespace tt {
namespace {

bool Compare(float measured, Comparison comparator, float threshold) {
    switch (comparator) {
        case Comparison::Greater: return measured > threshold;
        // An exact match of floats, which suits a value such as zero health better than a measured
        // distance.
        case Comparison::Equal: return measured == threshold;
        case Comparison::Less: return measured < threshold;
    }
    return false;
}

bool HealthMeets(const Condition& condition, Ref<UnitBase> unit) {
    // With no unit both sides are zero, so only Equal holds, whatever the condition's value.
    if (!unit) return Compare(0, condition.comparator, 0);
    const float scale = condition.valueType == ConditionValueType::Percentage ? unit->maxHealth : 1;
    // A percentage of 0.3 on a unit with 200 full health gives a threshold of 60, so Less holds at
    // 50 health.
    return Compare(unit->currentHealth, condition.comparator, condition.value * scale);
}

}  // namespace

bool Condition::Holds(const CharacterMainController& fighter, Ref<Object> target) const {
    const Ref<UnitBase> foe = UnitBase::On(target);
    const Ref<Stats> doing = foe && foe->mainControll ? foe->mainControll->stats : nullptr;

    using enum ConditionType;
    switch (type) {
        case CurrHP: return HealthMeets(*this, fighter.unitBase);
        case CurrTargetHP: return HealthMeets(*this, foe);
        case CurrTargetDistance:
            // Depth is dropped, so only the distance in the plane of play counts.
            return target && Compare(distance(Vec2(fighter.Position()), Vec2(target->Position())), comparator, value);
        case IsHit: return fighter.unitBase->isHitted == isTrue;
        // Of a target that is no fighter these are neither true nor false.
        case IsTargetAttacking: return doing && doing->isAttacking == isTrue;
        case IsTargetUsingSkillA: return doing && doing->isSkillAActive == isTrue;
        case IsTargetUsingSkillD: return doing && doing->isSkillDActive == isTrue;
        case IsTargetDefending: return doing && foe->isBlocking == isTrue;
        case IsTargetKnockdown: return doing && foe->isKnockdown == isTrue;
        case IsTargetFullInvulnerable: return doing && foe->isFullInvulnerable == isTrue;
        case IsTargetStun: return doing && foe->isStatusStun == isTrue;
    }
    return false;
}

}  // namespace tt
