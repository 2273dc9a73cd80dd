#pragma once

#include <vector>

#include "core/game_types.h"
#include "engine/core.h"

namespace tt {

class Button;
class Image;
class Text;

/// A button that starts a video, with the icon of what the video pays.
class Btn_AdsUpdater : public Component {
public:
    Ref<Button> BtnAds() const { return btnAds; }
    Ref<Image> ImgVideo() const { return imgVideo; }
    Ref<Text> TxtAds() const { return txtAds; }
    DailyRewardType AdsType() const { return adsType; }
    void SetAdsType(DailyRewardType type);

protected:
    void OnCreate() override { SetAdsType(adsType); }

private:
    Ref<Button> btnAds;
    Ref<Image> imgVideo;
    Ref<Text> txtAds;
    DailyRewardType adsType = DailyRewardType::Token;
    std::vector<Ref<Object>> icons;  ///< By DailyRewardType.

    TT_DESCRIBE(Btn_AdsUpdater, Component, btnAds, imgVideo, txtAds, adsType, icons)
};

}  // namespace tt
