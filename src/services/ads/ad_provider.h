#pragma once

#include "engine/core.h"

#include <string_view>

namespace tt {

/// What the game asks of an advertising service. Every answer is an event, raised in a later frame.
class AdProvider : public Component {
public:
    Event<> OnInitialized;
    Event<> OnLoaded;
    Event<> OnFailedToLoad;
    Event<> OnDisplayed;
    Event<> OnFailedToDisplay;
    Event<> OnRewardReceived;
    Event<> OnHidden;

    virtual void Initialize(std::string_view key) = 0;
    virtual void LoadRewardedAd(std::string_view adUnit) = 0;
    virtual bool IsRewardedAdReady(std::string_view adUnit) const = 0;
    virtual void ShowRewardedAd(std::string_view adUnit) = 0;

    TT_DESCRIBE(AdProvider, Component)
};

}  // namespace tt
