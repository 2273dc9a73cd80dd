#pragma once

#include "engine/core.h"

namespace tt {

class Btn_AdsUpdater;
class Button;
class Rect;

/// Offers the two ways to the Dominator token: a video, or the daily missions.
class UI_DominatorMenuAds : public Component {
public:
    Event<> onReward;

    /// Only while the token is not held.
    void OpenDominatorMenuAds();
    void CloseDominatorMenuAds();
    void OpenMissionPanel();
    void OpenDominatorAds();
    void GetReward();

protected:
    void OnStart() override;
    void OnDisable() override { StopWaitingForReward(); }

private:
    void StopWaitingForReward();

    Ref<Rect> rctTrfMainPanel;
    Ref<Button> btnToMission;
    Ref<Btn_AdsUpdater> btnToAds;
    Ref<Button> btnBack;

    TT_DESCRIBE(UI_DominatorMenuAds, Component, rctTrfMainPanel, btnToMission, btnToAds, btnBack, OpenDominatorMenuAds,
                CloseDominatorMenuAds)
};

}  // namespace tt
