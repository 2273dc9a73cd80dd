#pragma once

#include "characters/ai/condition.h"
#include "engine/core.h"

#include <vector>

namespace tt {

/// How a computer fighter behaves at one difficulty. The three tendencies are chances for each decision, from 0 to 1.
class CharacterAIData : public Asset {
public:
    /// The chance to press the attack instead of defending.
    float Hostility() const { return _hostility; }
    float SkillTendency() const { return _skillTendency; }
    float UltTendency() const { return _ultTendency; }
    const std::vector<Condition>& SkillACondition() const { return _skillAConditions; }
    const std::vector<Condition>& SkillDCondition() const { return _skillDConditions; }
    const std::vector<Condition>& SkillUCondition() const { return _skillUConditions; }
    bool CanPickUpItem() const { return _canPickUpItem; }

    void Check(Problems& problems) const override;

private:
    float _hostility = 0.5f;
    float _skillTendency = 0;
    float _ultTendency = 0;
    std::vector<Condition> _skillAConditions;
    std::vector<Condition> _skillDConditions;
    std::vector<Condition> _skillUConditions;
    bool _canPickUpItem = false;

    TT_DESCRIBE(CharacterAIData, Asset, _hostility, _skillTendency, _ultTendency, _skillAConditions, _skillDConditions,
                _skillUConditions, _canPickUpItem)
};

}  // namespace tt
