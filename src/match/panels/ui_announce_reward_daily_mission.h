#pragma once

#include <vector>

#include "engine/core.h"

namespace tt {

class Btn_AdsUpdater;
class Btn_IrregularUpdater;
struct Mission;

/// The part of the win panel that shows a daily mission's reward, and offers a video for more.
class UI_AnnounceRewardDailyMission : public Component {
public:
    Ref<Object> ObjAdsUpdater() const { return _objAdsUpdater; }
    Ref<Btn_AdsUpdater> AdsUpdater() const { return _adsUpdater; }

    void UpdateAnnounceReward(const Mission& currentMission);

private:
    Ref<Btn_IrregularUpdater> _visualUpdater;
    Ref<Object> _objAdsUpdater;
    Ref<Btn_AdsUpdater> _adsUpdater;
    std::vector<std::vector<Ref<Object>>> _objectsByReward;  ///< By DailyRewardType.

    TT_DESCRIBE(UI_AnnounceRewardDailyMission, Component, _visualUpdater, _objAdsUpdater, _adsUpdater, _objectsByReward)
};

}  // namespace tt
