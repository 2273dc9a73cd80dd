/*
 * Finds a character's AI settings by difficulty and checks that its lists fit together. The combo
 * lists run in parallel, one entry for each step, and damageComboPercent sets the length the
 * others must have.
 */
#include "data/definitions/character_data.h"

#include "characters/ai/character_ai_data.h"
#include "core/utils/list_utils.h"

namespace tt {

TT_REGISTER(CharacterData)

Ref<CharacterAIData> CharacterData::GetAIDifficultyData(int difficultyLevel) const {
    // Levels count from 1: level 1 reads entry 0. Level 0 becomes -1 and, like a level past the
    // end, gives null.
    const int index = difficultyLevel - 1;
    return ListUtils::HasIndex(characterAIDatas, index) ? characterAIDatas[index] : nullptr;
}

void CharacterData::Check(Problems& problems) const {
    const std::size_t steps = damageComboPercent.size();
    // The name goes into the message, so each list that is too short or too long is reported by
    // itself.
    const auto requireSteps = [&](const auto& list, std::string_view name) {
        problems.Require(list.size() == steps, "{} needs an entry for each of the {} combo steps", name, steps);
    };
    requireSteps(staggerGive, "staggerGive");
    requireSteps(painIntensity, "painIntensity");
    requireSteps(atkDirection, "atkDirection");
    requireSteps(dashDuration, "dashDuration");
    requireSteps(forceGround, "forceGround");
    requireSteps(forceAir, "forceAir");

    for (const float factor : damageComboPercent) {
        problems.Require(factor >= 0.1f && factor <= 3, "damageComboPercent runs from 0.1 to 3");
    }
    problems.Require(knockdownDamage >= 0.01f && knockdownDamage <= 1, "knockdownDamage runs from 0.01 to 1");
    // The three lists share one slot order, so each must have exactly kSkillSlots entries.
    for (const std::size_t entries : {visual.iconSkill.size(), info.skillName.size(), info.skillDesc.size()}) {
        problems.Require(entries == kSkillSlots, "iconSkill, skillName and skillDesc list the combo, then A, D and U");
    }
}

}  // namespace tt
