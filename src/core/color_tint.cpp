/*
 * Looks up palette colours by mission or campaign type, falling back to white, and checks the
 * lists whose length or order other code relies on.
 */
#include "core/color_tint.h"

#include "core/config.h"
#include "core/utils/list_utils.h"

namespace tt {

TT_REGISTER(ColorTint)

Color ColorTint::GetCurrentDailyMissionColor(ActiveMissionType type) const {
    const auto* entry = ListUtils::FindBy(colorsForDailyMission, &ColorForDailyMission::missionType, type);
    return entry ? entry->color : kWhite;
}

Color ColorTint::GetCampaignColor(CampaignType type) const {
    const auto* entry = ListUtils::FindBy(colorForCampaign, &ColorForCampaign::type, type);
    return entry ? entry->color : kWhite;
}

void ColorTint::Check(Problems& problems) const {
    problems.Require(player.size() == Config::PLAYER_TOTAL, "player needs a colour for each versus slot");
    // The overload that takes an index reads by position, so entry i must hold the type numbered
    // i: SharpClaw, number 1, belongs at index 1.
    for (int i = 0; i < std::ssize(colorsForDailyMission); ++i) {
        problems.Require(static_cast<int>(colorsForDailyMission[i].missionType) == i,
                         "colorsForDailyMission is also read by position: entry {} is out of order", i);
    }
}

}  // namespace tt
