/*
 * Keeps a button's reward type and shows its icon, using the enum value as the list index.
 */
#include "menus/missions/btn_ads_updater.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "menus/object_lists.h"

namespace tt {

TT_REGISTER(Btn_AdsUpdater)

void Btn_AdsUpdater::SetAdsType(DailyRewardType type) {
    adsType = type;
    ShowOnly(icons, static_cast<int>(type));
}

}  // namespace tt
