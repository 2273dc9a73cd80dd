/*
 * Turns hits into short stops of time. Registration events lead to Watch, which hooks each unit's
 * hit event to CreateHitLag; that works out a duration and hands it to the TimeController.
 */
#include "match/time/hit_lagger.h"

#include "characters/units/stats.h"
#include "characters/units/unit_base.h"
#include "data/state/runtime_data.h"
#include "match/time/time_controller.h"
#include "stage/props/destroyable_object_counter.h"

namespace tt {
namespace {

/// The second player is missing, since it registers as an enemy boss as well.
auto RegistrationEvents(RuntimeData& runtime) {
    // Both OnEnable and OnDisable walk this list, so an event added here is hooked and unhooked
    // alike.
    return std::array{&runtime.OnFirstPlayerRegistered,   &runtime.OnMobAlliesRegistered,
                      &runtime.OnEnemyMobsRegistered,     &runtime.OnEnemyElitesRegistered,
                      &runtime.OnEnemyBossesRegistered,   &runtime.OnEnemyBuildingsRegistered,
                      &runtime.OnPlayerBuildingRegistered};
}

}  // namespace

TT_REGISTER(HitLagger)

void HitLagger::OnEnable() {
    for (auto* event : RegistrationEvents(*RuntimeData::Instance())) event->Add(this, &HitLagger::Watch);
    if (_destroyableCounter) _destroyableCounter->OnRegistered.Add(this, &HitLagger::Watch);
}

void HitLagger::OnDisable() {
    // The runtime data may already be gone when this is disabled.
    if (const Ref<RuntimeData> runtime = RuntimeData::Instance()) {
        for (auto* event : RegistrationEvents(*runtime)) event->RemoveAllOf(this);
    }
    if (_destroyableCounter) _destroyableCounter->OnRegistered.RemoveAllOf(this);
}

void HitLagger::Watch(Ref<Object> registered) {
    // Registered objects without a UnitBase are passed over.
    if (const Ref<UnitBase> unit = registered->Get<UnitBase>()) unit->OnTakeHit.Add(this, &HitLagger::CreateHitLag);
}

void HitLagger::CreateHitLag(const Hit& hitValue, Ref<Object> victim) {
    if (!hitValue.hitSource || !victim) return;
    const Ref<Stats> striker = hitValue.hitSource->Get<Stats>();
    const Ref<Stats> struck = victim->Get<Stats>();
    // One side must be a player; a blow between two others causes no lag.
    if (!striker || !struck || !(striker->isPlayer || struck->isPlayer)) return;

    // With a multiplier of 1 and the default divisor, stagger 100 gives 0.2 seconds, while 400
    // gives 0.8 and is capped at 0.5.
    const float duration =
        std::min(_hitLagDurationCap, hitValue.staggerGive * hitValue.hitLaghMultiplier / _hitLagDivisor);
    if (duration > 0) TimeController::Instance()->AlterTime("HitLag", 0, duration, TimeAlterPriority::Low, 0, 0, false);
}

}  // namespace tt
