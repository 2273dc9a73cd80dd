#pragma once

#include "services/ads/ad_provider.h"

namespace tt {

class Image;
class Text;

/// Uses no network: its "video" is a card of our own, which pays when it has been up for its whole time.
class HouseAdProvider : public AdProvider {
public:
    void Initialize(std::string_view key) override;
    void LoadRewardedAd(std::string_view adUnit) override;
    bool IsRewardedAdReady(std::string_view adUnit) const override;
    void ShowRewardedAd(std::string_view adUnit) override;

    /// The card's close button: no reward.
    void Skip() { _isSkipped = true; }

private:
    Routine Boot();
    Routine Load();
    Routine Show();

    Ref<Object> _card;
    Ref<Text> _countdown;
    Ref<Image> _progress;
    float _duration = 5;  ///< Real seconds.
    bool _isLoaded = false;
    bool _isSkipped = false;

    TT_DESCRIBE(HouseAdProvider, AdProvider, _card, _countdown, _progress, _duration, Skip)
};

}  // namespace tt
