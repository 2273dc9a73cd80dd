#include "menus/missions/btn_ads_updater.h"

#include "menus/object_lists.h"

namespace tt {

TT_REGISTER(Btn_AdsUpdater)

void Btn_AdsUpdater::SetAdsType(DailyRewardType type) {
    adsType = type;
    ShowOnly(icons, static_cast<int>(type));
}

}  // namespace tt
