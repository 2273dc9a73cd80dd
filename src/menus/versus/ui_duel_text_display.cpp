/*
 * Writes the heading whenever it is enabled, with the slot's tint as a colour tag around the
 * words.
 */
#include "menus/versus/ui_duel_text_display.h"

#include "core/color_tint.h"
#include "core/utils/color_utils.h"
#include "data/state/runtime_data.h"
#include "engine/ui/text.h"

namespace tt {

TT_REGISTER(UI_DuelTextDisplay)

void UI_DuelTextDisplay::OnEnable() {
    const bool isPerson = RuntimeData::Instance()->players.at(player)->isPlayer;
    const Color color = ColorTint::Instance()->SlotColor(player, isPerson);
    // Control is tested before the slot, so a computer in slot 0 reads AI, while a person in slot
    // 1 reads ENEMY.
    const std::string_view whose = !isPerson ? "AI" : player == 0 ? "PLAYER" : "ENEMY";
    txt->text = fmt::format("SELECT <color=#{}>{} DINO</color>", ColorUtils::GetStringFromColor(color), whose);
}

}  // namespace tt
