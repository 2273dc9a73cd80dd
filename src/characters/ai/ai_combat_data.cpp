/*
 * Chooses the next moves of a computer fighter. ShouldCombat rolls three dice, compares them with
 * the tendencies, and then asks for each wanted move whether its conditions hold, the fighter's
 * status allows it and the target stands in its range. The answers stay in flags, which
 * StateCombat reads on every tick until the next decision.
 */
#include "characters/ai/ai_combat_data.h"

#include "characters/ai/ai_ranges.h"
#include "characters/fighters/character_main_controller.h"
#include "core/targeting/hit_box.h"

#include <algorithm>

namespace tt {

// A tendency wins when it is no less than its roll: 0.7 beats a roll of 0.4 and loses to 0.8.
void AICombatData::SetCombatBehavior(float hostility, float skillTendency, float ultTendency) {
    _hostility = hostility;
    _skillTendency = skillTendency;
    _ultTendency = ultTendency;
}

void AICombatData::SetSkillCondition(std::vector<Condition> skillACondts, std::vector<Condition> skillDCondts,
                                     std::vector<Condition> skillUCondts) {
    _skillAConditions = std::move(skillACondts);
    _skillDConditions = std::move(skillDCondts);
    _skillUConditions = std::move(skillUCondts);
}

void AICombatData::UpdateBehaviourRoll() {
    // Separate rolls keep the choices independent: a hostile roll says nothing about the wish for
    // a skill.
    _hostilityRoll = Random::Value();
    _skillTendRoll = Random::Value();
    _ultTendRoll = Random::Value();
}

bool AICombatData::ShouldCombat(CharacterMainController& fighter, Ref<Object> targetObject, LayerMask targetLayer) {
    UpdateBehaviourRoll();
    const bool wantHostile = _hostility >= _hostilityRoll;
    const bool wantSkill = _skillTendency >= _skillTendRoll;
    const bool wantUltimate = _ultTendency >= _ultTendRoll;

    // The component must be set, for nothing tests it here; a single box in it may be missing.
    const AICombatDetectionRange& ranges = *_combatDetectionRange;
    const auto met = [&](const auto& conditions) { return IsSkillConditionMet(conditions, fighter, targetObject); };
    const auto can = [&](SkillType action, Ref<HitBox> range) {
        return ShouldDoAction(fighter, action, range, targetObject, targetLayer);
    };

    // Hostility plays no part in this one, so it can be set along with any of the other moves.
    _shouldSkillU = wantUltimate && met(_skillUConditions) && can(SkillType::SkillU, ranges.SkillURange());
    // Hostility picks between the two skills, so they are never both set. At 0.5 a roll of 0.3
    // leads to A, one of 0.8 to D.
    _shouldSkillA = wantSkill && wantHostile && met(_skillAConditions) && can(SkillType::SkillA, ranges.SkillARange());
    _shouldSkillD = wantSkill && !wantHostile && met(_skillDConditions) && can(SkillType::SkillD, ranges.SkillDRange());

    // Without a skill, caution means the block; a fighter that has none attacks after all.
    const bool usesSkill = _shouldSkillA || _shouldSkillD;
    // Settled before the range is looked at: a guarding fighter whose target is out of reach does
    // nothing rather than attack.
    const bool guards = !wantHostile && _isBlockOn;
    _shouldBlock = !usesSkill && guards && can(SkillType::HoldBlock, ranges.BasicAttackRange());
    _shouldBasicAttack =
        !usesSkill && !guards && _isBasicAttackOn && can(SkillType::StartAttack, ranges.BasicAttackRange());

    return usesSkill || _shouldSkillU || _shouldBlock || _shouldBasicAttack;
}

bool AICombatData::IsSkillConditionMet(const std::vector<Condition>& conditions, const CharacterMainController& fighter,
                                       Ref<Object> targetObject) {
    // True for an empty list, so a skill without conditions depends on dice, status and range
    // alone.
    return std::ranges::all_of(conditions, [&](const Condition& each) { return each.Holds(fighter, targetObject); });
}

bool AICombatData::IsTargetInsideArea(Ref<HitBox> detectionArea, Ref<Object> targetObject, LayerMask layer) {
    return detectionArea && std::ranges::count(detectionArea->GetOverlapObjects(layer), targetObject) > 0;
}

bool AICombatData::ShouldDoAction(CharacterMainController& fighter, SkillType action, Ref<HitBox> detectionArea,
                                  Ref<Object> targetObject, LayerMask layer) {
    // The status comes first, which spares the overlap query for a move that the fighter cannot
    // make.
    return fighter.CekStatusCanUse(action) && IsTargetInsideArea(detectionArea, targetObject, layer);
}

}  // namespace tt
