#pragma once

#include "core/singleton.h"
#include "engine/core.h"

namespace tt {

class UI_PanelRevive;

/// Offers a fallen hero a revive before the loss goes through. The last revive of a match also wins the stage.
class ReviveSystem : public SceneSingleton<ReviveSystem> {
public:
    using ReviveEvent = Event<>;

    static constexpr int kRevivesPerMatch = 5;
    static constexpr float kOfferSeconds = 10;

    bool isRevivable = true;  ///< False while the hero is where a revive would be no use.
    bool isReviveSystenOn = true;
    /// From the moment that a revive can be offered until it is settled. Pausing and judging wait meanwhile.
    bool isRevivingTime = false;
    bool isBuildingExploding = false;  ///< Ends the offers for good.
    ReviveEvent OnPopUp;
    ReviveEvent OnTick;  ///< Each second of the countdown.

    bool IsRevivable() const { return isRevivable; }
    void SetIsRevivable(bool value) { isRevivable = value; }
    bool IsReviveSystenOn() const { return isReviveSystenOn; }
    void SetIsReviveSystenOn(bool value) { isReviveSystenOn = value; }
    bool isReviving() const { return isRevivingTime; }

    /// Whether a revive is left and allowed; if so, the reviving time begins.
    bool CheckRevive();
    /// The same, but only for a hero who has fallen.
    bool ConfirmationOnly();
    /// Opens the offer if ConfirmationOnly allows it.
    bool Confirmation();
    /// Opens the offer.
    void Revive();
    void ReviveChoice(bool yes);
    /// Keeps the reviving time cleared for a moment after a revive.
    void HoldFalseRevive();
    void IsWatchingAdsReviving(bool isWatching) { _isWatchingAdsReviving = isWatching; }
    bool IsSafeToCountingDown() const { return !_isWatchingAdsReviving; }
    void AddReviveCounter() { ++reviveCounter; }

protected:
    void OnStart() override { isRevivable = true; }
    void OnFrame() override;

private:
    void RaiseHero();
    Routine KeepRevivingTimeCleared();

    Ref<Object> panelRevive;
    Ref<UI_PanelRevive> uiPanelRevive;

    int reviveMax = kRevivesPerMatch;
    int reviveCounter = 0;                         ///< Offers made so far.
    float reviveConfirmationTime = kOfferSeconds;  ///< Real time.
    float latestTick = 0;
    bool isReviveConfirmationing = false;
    bool _isWatchingAdsReviving = false;

    TT_DESCRIBE(ReviveSystem, Component, panelRevive, uiPanelRevive, ReviveChoice)
};

}  // namespace tt
