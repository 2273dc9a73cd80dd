/*
 * Moves its object by a random offset of up to 10 units when enabled; OnDisable restores the saved
 * position, so offsets do not add up.
 */
#include "match/hud/objectives/ui_effect_time_addition_substraction.h"

namespace tt {

constexpr float kScatterRadius = 10;

TT_REGISTER(UI_EffectTimeAdditionSubstraction)

void UI_EffectTimeAdditionSubstraction::OnEnable() {
    originalPos = Owner()->LocalPosition();
    Owner()->SetLocalPosition(originalPos + Random::InsideUnitCircle() * kScatterRadius);
}

}  // namespace tt
