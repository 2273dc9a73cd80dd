/*
 * Hurts the living units in a hit box in repeated passes, set off by a timer routine or by the
 * clip's "Hit" event. Both routes meet in the virtual DamageTargetsInside, which picks the units,
 * passes them one by one to HitTarget and then runs the tick actions. The derived classes change
 * the choice of units and what a strike does, but use the same loop.
 */
#include "skills/projectiles/areas/damaging_aoe.h"

#include "core/targeting/hit_box.h"
#include "match/game_manager.h"
#include "services/audio/character_audio.h"
#include "skills/actions/action.h"
#include "skills/projectiles/visuals/object_animation_event.h"
#include "skills/projectiles/visuals/object_visual.h"

namespace tt {

TT_REGISTER(DamagingAOE)
TT_REGISTER(DamagingAOEInFaction)
TT_REGISTER(DamagingAOEInFactionWithLastHit)

void DamagingAOE::OnEnable() {
    if (_damageInterval > 0) Start(AOEDamagePerInterval());
    if (_animationEvent) _animationEvent->EventTriggered.Add(this, &DamagingAOE::AnimEventHandler);
}

void DamagingAOE::OnDisable() {
    StopAllRoutines();
    if (_animationEvent) _animationEvent->EventTriggered.RemoveAllOf(this);
}

Routine DamagingAOE::AOEDamagePerInterval() {
    // The wait comes first, so with an interval of 0.5 the first pass is half a second after
    // enabling.
    while (_isHitting) {
        co_await Seconds(_damageInterval);
        DamageTargetsInside();
    }
}

void DamagingAOE::AnimEventHandler(std::string_view eventName) {
    if (eventName == "Hit") DamageTargetsInside();
}

void DamagingAOE::InitiateTickAction() {
    for (const Ref<Action>& action : _onTickActions) {
        if (const auto user = action.As<IUseTargetLayer>()) user->SetTargetLayer(targetLayer);
    }
}

void DamagingAOE::DamageTargetsInside() {
    const Ref<GameManager> match = GameManager::Instance();
    if (!IsFightOn() || (match && match->isGameInTransition)) return;
    const std::vector<Ref<UnitBase>> units = LivingUnitsOf(_hitBox->GetOverlapObjects(targetLayer));
    for (const Ref<UnitBase>& unit : units) HitTarget(unit);
    if (!units.empty() && _characterAudio) _characterAudio->Play("Hitting");
    // Reached even when the box was empty, so the tick actions also run on a pass that struck
    // nobody.
    RunTickAction();
}

void DamagingAOEInFaction::DamageTargetsInside() {
    if (!IsFightOn()) return;

    for (const Ref<UnitBase>& unit : LivingUnitsOf(TargetsIn(*_hitBox))) HitTarget(unit);
    RunTickAction();
}

void DamagingAOEInFactionWithLastHit::Check(Problems& problems) const {
    problems.Require(hitTotal > 0, "hitTotal must be above 0");
    problems.Require(objVisual.WasSet(), "needs objVisual, whose life it divides");
}

void DamagingAOEInFactionWithLastHit::OnEnable() {
    hitCount = 0;
    // Must come before the base OnEnable, which starts the routine only for an interval above 0. A
    // visual lasting 2 seconds with hitTotal 4 gives 0.5.
    SetDamageInterval(hitTotal > 0 ? objVisual->DisableDelay() / static_cast<float>(hitTotal) : 0);
    DamagingAOEInFaction::OnEnable();
}

void DamagingAOEInFactionWithLastHit::HitTarget(Ref<UnitBase> targetUnit) {
    // With hitTotal 4 and two units in the box, the first pass uses counts 0 and 1 and the second
    // 2 and 3, so the last strike falls in pass two.
    const bool isLast = hitCount == hitTotal - 1;
    if (isLast && isUseLastHit) hit.isKnockdownHit = true;
    DamagingAOEInFaction::HitTarget(targetUnit);
    if (hitCount == 0) {
        ExecuteAll(actions);
    } else if (isLast) {
        ExecuteAll(resetActions);
    }
    ++hitCount;
}

}  // namespace tt
