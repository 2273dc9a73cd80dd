/*
 * Raises a column and lets its clip time the damage. Enabling triggers the spawn and subscribes to
 * the clip's events, which lead through Hit to a strike on each living target in the box. The
 * ticking kind adds a loop that hands its settings to its actions and runs them.
 */
#include "skills/projectiles/rocks/rock_mountain.h"

#include "core/targeting/hit_box.h"
#include "skills/actions/action.h"
#include "skills/projectiles/visuals/object_animation_event.h"
#include "skills/projectiles/visuals/object_visual.h"

namespace tt {
namespace {

constexpr float kStagger = 20;
constexpr float kLastHitStagger = 380;

}  // namespace

TT_REGISTER(RockMountain)
TT_REGISTER(RockMountain_WithHit)
TT_REGISTER(RockMountain_WithHit_OnTick)

void RockMountain::OnEnable() { objectVisual->TriggerSpawn(); }

void RockMountain_WithHit::OnEnable() {
    RockMountain::OnEnable();
    objectVisual->GetAnimationEvent()->EventTriggered.Add(this,
                                                          &RockMountain_WithHit::ObjectVisual_AnimationEventTriggered);
}

void RockMountain_WithHit::OnDisable() { objectVisual->GetAnimationEvent()->EventTriggered.RemoveAllOf(this); }

void RockMountain_WithHit::ObjectVisual_AnimationEventTriggered(std::string_view eventName) {
    if (eventName == "Hit" || eventName == "LastHit") Hit(eventName == "LastHit");
}

void RockMountain_WithHit::Hit(bool lastHit) {
    // Strike copies this record, so both fields are set before the loop. They are written for
    // either event, or a reused column would keep the knockdown of its last "LastHit".
    hit.isKnockdownHit = lastHit;
    hit.staggerGive = lastHit ? kLastHitStagger : kStagger;
    // With an amount of 0.3 and a damage of 100, "Hit" deals 30 and "LastHit" 100.
    for (const Ref<UnitBase>& unit : LivingUnitsOf(TargetsIn(*hitBox))) HitTarget(unit, lastHit ? 1 : hit.amount);
}

void RockMountain_WithHit_OnTick::OnEnable() {
    RockMountain_WithHit::OnEnable();
    if (interval > 0) Start(TickAction());
}

void RockMountain_WithHit_OnTick::OnDisable() {
    RockMountain_WithHit::OnDisable();
    StopAllRoutines();
}

Routine RockMountain_WithHit_OnTick::TickAction() {
    // The first tick comes one interval after enabling. Clearing useTick during a wait still lets
    // that tick run.
    while (useTick) {
        co_await Seconds(interval);
        InitiateTickAction();  // Not when enabled: a pooled column learns its side only after that.
        RunTickAction();
    }
}

}  // namespace tt
