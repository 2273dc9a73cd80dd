/*
 * Checks a difficulty profile: a tendency passes only if clamping leaves it unchanged, so 1.2 is
 * reported.
 */
#include "characters/ai/character_ai_data.h"

namespace tt {

TT_REGISTER(CharacterAIData)

void CharacterAIData::Check(Problems& problems) const {
    for (const float chance : {_hostility, _skillTendency, _ultTendency}) {
        problems.Require(chance == Clamp01(chance), "a tendency of {} is not between 0 and 1", chance);
    }
}

}  // namespace tt
