/*
 * Keeps the settings, the dice and the outcome of a computer fighter's decision. ShouldCombat
 * replaces all five outcome flags in one go, and they stand until it is called again, unless a
 * setter changes one in between. The static tests work on their arguments alone, so they can be
 * used without a decision.
 */
#pragma once

#include "characters/ai/condition.h"
#include "engine/core.h"

#include <vector>

namespace tt {

class AICombatDetectionRange;
class HitBox;
// A scoped enum declared like this has int beneath it, so it can be passed by value without its
// full definition. That definition must not name another underlying type.
enum class SkillType;

/// Decides by dice, conditions and range what a computer fighter does until its next decision.
class AICombatData {
public:
    void SetCombatBehavior(float hostility, float skillTendency, float ultTendency);
    void SetSkillCondition(std::vector<Condition> skillACondts, std::vector<Condition> skillDCondts,
                           std::vector<Condition> skillUCondts);
    /// Takes a new decision; true when it is to do anything at all.
    bool ShouldCombat(CharacterMainController& fighter, Ref<Object> targetObject, LayerMask targetLayer);

    bool ShouldBasicAttack() const { return _shouldBasicAttack; }
    // A change made through a setter lasts only until the next ShouldCombat, which overwrites it.
    void SetShouldBasicAttack(bool should) { _shouldBasicAttack = should; }
    bool ShouldBlock() const { return _shouldBlock; }
    void SetShouldBlock(bool should) { _shouldBlock = should; }
    bool ShouldSkillA() const { return _shouldSkillA; }
    void SetShouldSkillA(bool should) { _shouldSkillA = should; }
    bool ShouldSkillD() const { return _shouldSkillD; }
    void SetShouldSkillD(bool should) { _shouldSkillD = should; }
    bool ShouldSkillU() const { return _shouldSkillU; }
    void SetShouldSkillU(bool should) { _shouldSkillU = should; }
    Ref<AICombatDetectionRange> CombatDetectionRange() const { return _combatDetectionRange; }

    static bool IsSkillConditionMet(const std::vector<Condition>& conditions, const CharacterMainController& fighter,
                                    Ref<Object> targetObject);
    static bool IsTargetInsideArea(Ref<HitBox> detectionArea, Ref<Object> targetObject, LayerMask layer);
    static bool ShouldDoAction(CharacterMainController& fighter, SkillType action, Ref<HitBox> detectionArea,
                               Ref<Object> targetObject, LayerMask layer);

private:
    // Runs once at the start of a decision, so that every test in it sees the same rolls.
    void UpdateBehaviourRoll();

    Ref<AICombatDetectionRange> _combatDetectionRange;
    // With this off, a fighter that neither uses a skill nor guards is left with the ultimate at
    // most.
    bool _isBasicAttackOn = true;
    bool _isBlockOn = false;

    // These hold until a difficulty profile is applied.
    float _hostility = 0.5f;
    // At 0 a skill is wanted only on a roll of exactly 0.
    float _skillTendency = 0;
    float _ultTendency = 0;
    std::vector<Condition> _skillAConditions;
    std::vector<Condition> _skillDConditions;
    std::vector<Condition> _skillUConditions;

    float _hostilityRoll = 0;
    float _skillTendRoll = 0;
    float _ultTendRoll = 0;
    // As ShouldCombat sets them, at most one of basic attack, block, skill A and skill D is true;
    // skill U may join any of them. All are false before the first decision.
    bool _shouldBasicAttack = false;
    bool _shouldBlock = false;
    bool _shouldSkillA = false;
    bool _shouldSkillD = false;
    bool _shouldSkillU = false;

    // The rolls and flags are left out, since each decision makes them anew.
    TT_RECORD(AICombatData, _combatDetectionRange, _isBasicAttackOn, _isBlockOn, _hostility, _skillTendency,
              _ultTendency, _skillAConditions, _skillDConditions, _skillUConditions)
};

}  // namespace tt
