/*
 * Runs the revive offer from the hero's fall to the answer. Confirmation checks the conditions and
 * opens the panel, OnFrame counts down, and ReviveChoice settles it, called with false when time
 * runs out. An offer is counted when it opens, so a declined one is used up too.
 */
#include "match/revive_system.h"

#include "characters/fighters/character_main_controller.h"
#include "characters/units/character_take_hit.h"
#include "characters/units/unit_base.h"
#include "engine/physics/collider.h"
#include "match/game_manager.h"
#include "match/panels/ui_panel_revive.h"
#include "services/audio/ui_sfx_manager.h"

namespace tt {

constexpr float kClearedAfterRevive = 0.3f;

TT_REGISTER(ReviveSystem)

bool ReviveSystem::CheckRevive() {
    if (!isRevivable || !isReviveSystenOn || reviveCounter >= reviveMax) return false;
    // Asking has an effect: a yes also starts the reviving time.
    isRevivingTime = true;
    return true;
}

bool ReviveSystem::ConfirmationOnly() {
    const Ref<Object> hero = GameManager::Instance()->firstPlayer;
    // CheckRevive comes last, so the reviving time starts only if the other conditions hold.
    return hero && !hero->Get<UnitBase>()->isAlive && !isBuildingExploding && CheckRevive();
}

bool ReviveSystem::Confirmation() {
    if (!ConfirmationOnly()) return false;
    Revive();
    return true;
}

void ReviveSystem::Revive() {
    // Read before the count goes up: with four of five offers used, this shows 1 and the button
    // says "SKIP LEVEL!".
    uiPanelRevive->SetTextReviveLeft(reviveMax - reviveCounter);
    uiPanelRevive->SetTextReviveButton(reviveCounter < reviveMax - 1 ? "REVIVE!" : "SKIP LEVEL!");
    AddReviveCounter();
    panelRevive->SetActive(true);
    isReviveConfirmationing = true;
    // From 10 seconds the first tick comes when the time drops below 9, the next below 8.
    latestTick = reviveConfirmationTime - 1;
    OnPopUp.Raise();
}

void ReviveSystem::OnFrame() {
    if (!isReviveConfirmationing) return;
    if (reviveConfirmationTime <= 0) return ReviveChoice(false);

    // The countdown stands still while an ad is being watched.
    if (IsSafeToCountingDown()) reviveConfirmationTime -= Time::UnscaledDelta();
    uiPanelRevive->SetTextReviveTime(reviveConfirmationTime);
    uiPanelRevive->ScalingRectLine(reviveConfirmationTime);
    if (reviveConfirmationTime < latestTick) {
        --latestTick;
        OnTick.Raise();
    }
}

void ReviveSystem::ReviveChoice(bool yes) {
    // Two fingers can answer one offer in the same frame.
    if (!std::exchange(isReviveConfirmationing, false)) return;
    if (yes) {
        RaiseHero();
    } else {
        GameManager::Instance()->CancelRevive();
    }
    // Refilled for the next offer, since Revive does not reset it.
    reviveConfirmationTime = kOfferSeconds;
    panelRevive->SetActive(false);
}

void ReviveSystem::RaiseHero() {
    const Ref<GameManager> match = GameManager::Instance();
    CharacterMainController& hero = *match->firstPlayer->Get<CharacterMainController>();
    hero.unitBase->Revive();
    hero.unitBase->isAlive = true;
    hero.SetIsMainColliderEnabled(true);
    hero.unitCollider->SetEnabled(true);
    hero.takeHit->timeToRecovery = 0;
    match->Revive();
    // The counter already includes this offer, so accepting the fifth gives 5 >= 5 and wins.
    if (reviveCounter >= reviveMax) match->GameOver(true);

    if (const Ref<UISfxManager> sounds = UISfxManager::Instance()) sounds->Play("Revive");
    _isWatchingAdsReviving = false;
}

void ReviveSystem::HoldFalseRevive() { Start(KeepRevivingTimeCleared()); }

Routine ReviveSystem::KeepRevivingTimeCleared() {
    // Cleared again every frame, so anything that raises the flags within this time is overruled.
    for (float held = 0; held < kClearedAfterRevive; held += Time::Delta()) {
        isRevivingTime = false;
        _isWatchingAdsReviving = false;
        co_await EndOfFrame();
    }
}

}  // namespace tt
