/*
 * Waits until its health panel has a fighter, then subscribes to that unit's buff events, adding
 * and removing icons as they arrive.
 */
#include "match/hud/health/hud_buff_icon.h"

#include "characters/fighters/character_main_controller.h"
#include "characters/units/unit_base.h"
#include "match/hud/health/hud_hp_bar.h"

namespace tt {

/// Damage reduction and damage increase, which come first.
constexpr int kBuffsWithIcons = 2;

TT_REGISTER(HUD_BuffIcon)

void HUD_BuffIcon::OnFrame() {
    if (mainControll || !hpBar->MainController()) return;
    mainControll = hpBar->MainController();
    mainControll->unitBase->OnBuffAdd.Add(this, &HUD_BuffIcon::AddIcon);
    mainControll->unitBase->OnBuffRemove.Add(this, &HUD_BuffIcon::RemoveIcons);
}

void HUD_BuffIcon::AddIcon(int buffIndex) {
    // Other buffs, such as index 2, have no icon and stop here, which keeps at() within the two
    // prefabs that Check asks for.
    if (buffIndex < 0 || buffIndex >= kBuffsWithIcons) return;
    buffActive.push_back({Instantiate(prefabBuffIcon.at(buffIndex), buffParent), buffIndex});
}

void HUD_BuffIcon::RemoveIcons(int buffIndex) {
    // The objects go first, as the entries hold the Refs to them. A buff added twice loses both
    // icons.
    for (const BuffIconActive& icon : buffActive) {
        if (icon.buffIndex == buffIndex) Destroy(icon.buff);
    }
    std::erase_if(buffActive, [&](const BuffIconActive& icon) { return icon.buffIndex == buffIndex; });
}

void HUD_BuffIcon::Check(Problems& problems) const {
    problems.Require(prefabBuffIcon.size() == kBuffsWithIcons, "prefabBuffIcon needs {} icons", kBuffsWithIcons);
}

}  // namespace tt
